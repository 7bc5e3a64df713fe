100      read faults
1000     read the file of the loaded type and format
faults.txt
99       header lines as proposed
99       columns as proposed
1000     read
99       back to the main menu
101      write faults
0        write, to the name proposed
         (the name proposed: faults.txt_fs_adr.txt)
y        close it
99       back to the main menu
200      read tensors
1000
tensors.txt
99
99
1000
99
201      write tensors
0
         (tensors.txt_3eu1r.txt)
y
99
9999     quit
