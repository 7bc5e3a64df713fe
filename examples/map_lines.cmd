100      read faults
100      type: the type menu
313      two nodal planes and X, Y, Z
99       back from the type menu
1        format: 2x(strike, dip, rake), X, Y, Z; here X the longitude, Y the latitude
1000     read the file
located_faults.txt
99       header lines as proposed
99       columns as proposed
1000     read
99       back to the main menu
310      map
13       project the coordinates: X, Y are longitude and latitude
y
53       the longitude-latitude grid: its window set to the data
10       latitude minimum, maximum and increment
42.6 43 0.1
20       longitude minimum, maximum and increment
13 13.6 0.1
33       tick size, in degrees: small for a small window
0.02
34       decimals of the grid labels
2
99       back to the map menu
51       draw map line files during the run
y
152      draw the strikes of both nodal planes at each location
y
1000     draw the map (opens qor_map.ps)
         plot settings as proposed
         the name proposed: qor_map.ps
3        line file type 3 (GEBCO): a header, then latitude longitude
fault_trace.txt
99       no more line files: the faults follow
99       back to the main menu
20       close the plot file
         (the closing line)
9999     quit
