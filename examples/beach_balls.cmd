100      read faults
100      type: the type menu
313      fault-plane solutions with X, Y, Z (the ndk reader is listed here, not under 300)
99       back from the type menu
4        format: CMT_ndk
1000     read the file
kuril.ndk
99       back to the main menu
111      fault display
130      beach balls (listed in this menu only when both planes are shown, 61)
1000     draw the beach balls (opens fps_bb.ps)
         plot settings as proposed
         the name proposed: fps_bb.ps
20       close the plot file
         (the closing line)
99       back to the fault display
99       back to the main menu
101      write the faults: planes, longitude, latitude, depth, label
0        write, to the name proposed
         (the name proposed)
y        close it
99       back to the main menu
9999     quit
