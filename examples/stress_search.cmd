100      read faults
1000     read the file of the loaded type and format (strike, dip, rake)
field_faults.txt
110      header lines: how many lines hold no data
3        a comment line, the title, the column names
120      which of them holds the title
2        the quoted title on line 2
130      which of them holds the column names
3        the names on line 3
99       header set-up done
99       columns as proposed
1000     read
99       back to the main menu
250      random search of stress tensors
2        number of tensors to try
100000
14       plot during drawing
0        off: no page of the tensors tried
100      run: the 5 best become the tensor set, best first
99       back to the main menu
211      tensor display
800      list the tensors: r0, Euler angles, S1, S2, S3
99       back to the main menu
201      write the tensors
0        write, to the name proposed
         (the name proposed)
y        close it
99       back to the main menu
300      analysis of the faults under the tensors
100      results file, with the misfit of every tensor
         the name proposed: fsxstt_out.txt
62       last tensor of the one-tensor pages
1        the best tensor only
300      its page: faults, axes, Mohr circle, misfit histogram (opens fsxstt.ps)
         plot settings as proposed
         the name proposed: fsxstt.ps
20       close the plot file
         (the closing line)
99       back to the main menu
9999     quit
