100      read faults
100      type: the type menu
313      two nodal planes and X, Y, Z
99       back from the type menu
1000     read the file of the loaded type and format
map_faults.txt
99       header lines as proposed
99       columns as proposed
1000     read
99       back to the main menu
200      read tensors
100      type: the type menu
252      axes, r0, X and Y
99       back from the type menu
1000
map_tensors.txt
99
99
1000
99
230      horizontal stresses of the tensors
100      compute them
99
310      map
1000     draw the map (opens qor_map.ps)
         plot settings as proposed
         the name proposed: qor_map.ps
99       back to the main menu
20       close the plot file
         (the closing line)
9999     quit
