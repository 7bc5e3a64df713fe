// scol2var2 -- which file column each variable is read
// from and which array column it is stored in.
#include <algorithm>
#include <string>

#include "datasets/tabular.hpp"
#include "datasets/tabular_util.hpp"
#include "platform/console.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kScol2var{"scol2var", " 3.3", "2012-05-03"};
constexpr int kTitleLen = 50;  // the title shown in the listing

using tabular::numbered;
using tabular::shown;

// One cell of the listing tables: |nb|name      |
std::string cell(int n, std::string_view name) { return "|" + fmt_i_fit(n, 2) + "|" + padded(name, kTabNamLen); }

// Four 1-indexed views over the caller's spans. A const Mapping still hands out writable elements,
// so the checks below can correct entries in place.
struct Mapping {
  Vec1<int> jcola;
  Vec1<int> jfcola;
  Vec1<std::string> namvara;
  Vec1<std::string> namrcol;
};

// A pass, first: file columns within 1..99, nfcol the largest.
int check_file_columns(const Mapping& m, int nvar) {
  // Starts at 0, so with nvar 0 no file column is read and 0 is returned.
  int nfcol = 0;
  for (int i = 1; i <= nvar; ++i) {
    int& jf = m.jfcola(i);
    if (jf > kTabMaxCol || jf < 1) {
      warninghead(kScol2var);
      out1x("            variable nb = " + fmt_i_fit(i, 3));
      out1x("    file col nb to read = " + fmt_i_fit(jf, 3));
      out1x("max file col nb to read = " + fmt_i_fit(kTabMaxCol, 3));
      // An out-of-range file column is reset to 1 before it counts toward the maximum. For
      // example, file columns 3, 120, 7 become 3, 1, 7, giving nfcol 7.
      jf = 1;
      out1x("====> RESET file col nb = " + fmt_i_fit(jf, 3));
      warningtail00();
    }
    nfcol = std::max(nfcol, jf);
  }
  return nfcol;
}

// A pass, then: array columns within 1..ncolmax, ncol the largest.
int check_array_columns(const Mapping& m, int nvar, int ncolmax) {
  int ncol = 0;
  for (int i = 1; i <= nvar; ++i) {
    int& ja = m.jcola(i);
    if (ja > ncolmax || ja < 1) {
      warninghead(kScol2var);
      out1x("               variable nb = " + fmt_i_fit(i, 3));
      out1x("    array col nb to store  = " + fmt_i_fit(ja, 3));
      out1x("max array col nb available = " + fmt_i_fit(ncolmax, 3));
      // Clamps toward the nearer bound: with ncolmax 5, an array column of 8 becomes 5 and one of
      // 0 becomes 1.
      ja = ja < 1 ? 1 : ncolmax;
      out1x("====> RESET array col nb   = " + fmt_i_fit(ja, 3));
      warningtail00();
    }
    ncol = std::max(ncol, ja);
  }
  return ncol;
}

// Prints the status block, the array-column table when ilist is 1, the correspondence table and
// the command lines. It only prints; the caller reads the choice.
void listing(const Mapping& m, int nvar, int nvarlim, int ncol, int ncolmax, int nfcol, int ilist, int ialter,
             std::string_view fname, const std::string& title) {
  submenuhead(kScol2var);
  out1x("        PROGRAM            <-->  INPUT FILE");
  out1x(rule(43));
  out1x("VARIABLE <--> ARRAY COLUMN <--> FILE COLUMN");
  out1x("RECORD   <--> ARRAY LINE   <--> FILE LINE");
  out1x(" CAN ALTER THE COLUMN CORRESPONDANCE ONLY ");
  out1x(rule(43));
  out1x("    Input file status");
  out1x("Input file name: " + shown(fname));
  out1x("Title: " + shown(title));
  out1x("    Number of variable status");
  out1x("Could read up to     : " + fmt_i_fit(nvarlim, 3));
  out1x("Planning to read     : " + fmt_i_fit(nvar, 3));
  out1x("    Number of array columns status");
  out1x("Can use up to        : " + fmt_i_fit(ncolmax, 3));
  out1x("Planning to use up to: " + fmt_i_fit(ncol, 3));
  out1x("    Number of input file columns status");
  out1x("Can read up to       : " + fmt_i_fit(kTabMaxCol, 3));
  out1x("Planning to read     : " + fmt_i_fit(nfcol, 3));
  out1x("    Listing type");
  out1x("ilist                : " + fmt_i_fit(ilist, 3));
  if (ilist == 1) {
    out1x("|-----------------------------------------|");
    out1x("|               ARRAY STATUS              |");
    out1x("|-----------------------------------------|");
    out1x("|  ARRAY col  |                           |");
    out1x("|-------------|---------------------------|");
    out1x("|nb|   name   |                           |");
    out1x("|--|----------|---------------------------|");
    // Lists all ncolmax array columns, including those no variable fills, which carry the
    // "Nodata." names.
    for (int k = 1; k <= ncolmax; ++k) out1x(cell(k, m.namrcol(k)) + "|");
  }
  out1x("|-----------------------------------------|");
  out1x("|          CORRESPONDANCE STATUS          |");
  out1x("|-----------------------------------------|");
  out1x("|   VARIABLE  |  ARRAY col  |  FILE col   |");
  out1x("|-------------|-------------|-------------|");
  out1x("|nb|   name   |nb|   name   |nb|   name   |");
  out1x("|--|----------|--|----------|--|----------|");
  // Only ialter 1..4 allows edits; each row then ends with its variable number, which is the
  // command to type to edit that row.
  const bool commands = ialter >= 1 && ialter <= 4;
  for (int i = 1; i <= nvar; ++i) {
    const int ja = m.jcola(i);
    const int jf = m.jfcola(i);
    // jf is safe to index namfcol with because check_file_columns has already kept it within 1..99
    // on this pass.
    std::string row = cell(i, m.namvara(i)) + cell(ja, m.namrcol(ja)) + cell(jf, readrealsetup.namfcol(jf)) + "|";
    if (commands) row += fmt_i_fit(i, 2);
    out1x(row);
  }
  if (commands) {
    out1x("------------------------------------------- |");
    out1x("Command to modify correspondance <----------+");
  } else {
    out1x(rule(43));
  }
  // Command 200 is offered only when the number of variables may change, matching the test in the
  // dialog below.
  if (ialter == 4) out1x("Change nb of variables to read...200");
  out1x("Change listing type .............300");
  out1x("SET UP IS OK, EXIT AND PROCEED ...99");
  menutail();
}

}  // namespace

// scol2var2 -- the variable <-> array column <-> file column correspondence.
//   Reads the title once (even modes) and the column names at every pass
//   from the file open on iunit; the file is left at line 1.
//   Reads and writes: readrealsetup.   Reads: iocom.
//   Reports: warnings for too many variables and for columns out of range,
//   an error block for unreadable column names; cinvin for a mode outside
//   0..5.
void scol2var2(int& ierr, std::span<int> jcola, std::span<int> jfcola, std::span<std::string> namvara, int& nvar,
               int nvarmax, std::span<std::string> namrcol, int& ncol, int ncolmax, std::string_view fname,
               int iunit, int ialter, int inter) {
  // All later reads and writes of the caller's arrays go through these views.
  const Mapping m{Vec1<int>(jcola), Vec1<int>(jfcola), Vec1<std::string>(namvara), Vec1<std::string>(namrcol)};
  Readrealsetup& rs = readrealsetup;
  ierr = 0;
  int ilist = 0;
  // nvarlim caps the variable count both by the caller's arrays and by the 99 record slots.
  const int nvarlim = std::min(nvarmax, kTabMaxCol);
  // Even modes read the title and run the dialog. Modes 4 and 5 reset the mapping to defaults.
  const bool talk = tabular::even(inter);
  const bool init = inter == 4 || inter == 5;

  // A mode outside 0..5 is only reported here; none of the branches below matches it except the
  // nvar cut.
  if (inter < 0 || inter > 5) {
    int e = 0;
    cinvin(inter, 0, 5, kScol2var.name, "inter", e);
  }
  // Modes 2 and 3 take up the record's mapping, cutting the record's own nvar first so that no
  // more than nvarlim entries are copied.
  if (inter == 2 || inter == 3) {
    if (rs.nvar > nvarlim) {
      errorhead(kScol2var);
      out1x("Currently set nvar = " + fmt_i_fit(rs.nvar, 3) + " variables");
      out1x("Max nb of variables = " + fmt_i_fit(nvarlim, 3));
      rs.nvar = nvarlim;
      out1x("===> RESET nvar = " + fmt_i_fit(rs.nvar, 3));
      errortail00();
    }
    nvar = rs.nvar;
    for (int i = 1; i <= nvar; ++i) {
      m.jcola(i) = rs.jcol(i);
      m.jfcola(i) = rs.jfcol(i);
      m.namvara(i) = padded(rs.namvar(i), kTabNamLen);
    }
  } else if (init) {
    submenuhead(kScol2var);
    out1x("INITIALIZING VARIABLES<->COLUMNS");
    nvar = 0;
    // All nvarmax entries get defaults even though nvar becomes 0, so a later increase of nvar
    // finds them filled. Clamping keeps the defaults inside 1..99 and 1..ncolmax.
    for (int i = 1; i <= nvarmax; ++i) {
      m.jfcola(i) = std::min(i, kTabMaxCol);
      m.jcola(i) = std::min(i, ncolmax);
      m.namvara(i) = numbered("Variable.", i, kTabNamLen);
    }
    rs.nvar = 0;
    // The record's 99 slots are reset too, independently of nvarmax.
    for (int i = 1; i <= kTabMaxCol; ++i) {
      rs.jfcol(i) = i;
      rs.jcol(i) = std::min(i, ncolmax);
      rs.namvar(i) = numbered("Variable.", i, kTabFColNamLen);
    }
    ncol = 0;
    for (int k = 1; k <= ncolmax; ++k) m.namrcol(k) = numbered("Nodata.", k, kTabNamLen);
  } else if (nvar > nvarlim) {
    warninghead(kScol2var);
    out1x("Trying to set nvar = " + fmt_i_fit(nvar, 3) + " variables");
    out1x("Max nb of variables = " + fmt_i_fit(nvarlim, 3));
    nvar = nvarlim;
    out1x("===> RESET nvar = " + fmt_i_fit(nvar, 3));
    warningtail00();
  }

  // Checked once; every pass of the loop below relies on this answer.
  const bool open = unit_is_open(iunit);
  std::string title = padded("Untitled", kTitleLen);
  if (talk) {
    if (open) {
      int e = 0;
      // With iflag 1 the title is not echoed when it was read, since the listing shows it.
      getftitle1(e, title, fname, iunit, rs.ititle, 1, kTitleLen);
      if (e != 0) ierr = 1;
    } else if (inter == 4) {
      submenuhead(kScol2var);
      out1x("Input file not yet open");
      out1x("===> initializing title = " + shown(title));
    } else {
      warninghead(kScol2var);
      out1x("Input file is not opened");
      out1x("===> cannot read title");
      out1x("setting title = " + shown(title));
      warningtail00();
    }
  }

  // Every pass re-checks the columns and rebuilds the names, so edits from the dialog are clamped
  // before they are listed or stored.
  for (;;) {
    const int nfcol = check_file_columns(m, nvar);
    rs.nfcol = nfcol;
    ncol = check_array_columns(m, nvar, ncolmax);

    // Default file-column names are used when the file is closed or its name line cannot be read.
    bool defaults = !open;
    if (open) {
      int e = 0;
      // Only nfcol names are read into the record; entries beyond nfcol keep their previous
      // contents.
      getfnamcol(e, std::span<std::string>(rs.namfcol.data(), kTabMaxCol), kTabMaxCol, nfcol, fname, iunit,
                 rs.iheader, 0);
      if (e != 0) {
        errorhead(kScol2var);
        out1x("COULD NOT READ COLUMN HEADERS");
        out1x("IN FILE: " + shown(fname));
        out1x("===> setting default header");
        errortail00();
        ierr = 1;
        defaults = true;
      }
    } else if (init) {
      submenuhead(kScol2var);
      out1x("Input file not yet open");
      out1x("===> initializing header");
    } else {
      warninghead(kScol2var);
      out1x("Input file is not opened");
      out1x("===> cannot read header");
      out1x("===> setting default header");
      warningtail00();
    }
    if (defaults) {
      for (int j = 1; j <= nfcol; ++j) rs.namfcol(j) = numbered("File.col.", j, kTabFColNamLen);
    }
    for (int k = 1; k <= ncolmax; ++k) m.namrcol(k) = numbered("Nodata.", k, kTabNamLen);
    // Later variables overwrite earlier ones. If variables 1 and 3 both store into array column 2,
    // that column takes the file-column name of variable 3.
    for (int i = 1; i <= nvar; ++i) m.namrcol(m.jcola(i)) = padded(rs.namfcol(m.jfcola(i)), kTabNamLen);

    // Odd modes make a single pass: no listing and no dialog.
    if (!talk) break;
    listing(m, nvar, nvarlim, ncol, ncolmax, nfcol, ilist, ialter, fname, title);
    const int kDefaultChoice = 99;
    int choice = kDefaultChoice;
    int e = 0;
    // Pressing return gives 99, which leaves the dialog.
    inintegdef(choice, "your choice", kDefaultChoice, e);
    if (choice == 200 && ialter == 4) {
      const int old = nvar;
      inintegvindef(nvar, "total nb of variables to store", nvar, 0, nvarlim, e);
      // Entries from index old (1 when old is 0) up to the new nvar are reset to defaults. For
      // example, with old 3 and new 5, entries 3, 4 and 5 are reset. Lowering nvar runs no
      // iteration and keeps the entries.
      for (int i = std::max(old, 1); i <= nvar; ++i) {
        m.jfcola(i) = std::min(i, kTabMaxCol);
        m.jcola(i) = std::min(i, ncolmax);
        m.namvara(i) = numbered("Variable.", i, kTabNamLen);
      }
    } else if (ialter >= 1 && ialter <= 4 && choice >= 1 && choice <= nvar) {
      const int k = choice;
      out1x("Modifying correspondance");
      out1x(" Variable name  = " + m.namvara(k));
      out1x(" Array col nb   = " + fmt_i_fit(m.jcola(k), 3));
      out1x(" Array col name = " + m.namrcol(m.jcola(k)));
      out1x(" File col nb    = " + fmt_i_fit(m.jfcola(k), 3));
      out1x(" File col name  = " + rs.namfcol(m.jfcola(k)));
      // Names change only for ialter 3 and 4, array columns for ialter 2 to 4, and file columns
      // for every ialter from 1 to 4.
      if (ialter >= 3) {
        const std::string current = m.namvara(k);
        inchardef(m.namvara(k), "New variable name", current, e, kTabNamLen);
      }
      if (ialter >= 2) inintegvindef(m.jcola(k), "New array column nb", m.jcola(k), 1, ncolmax, e);
      inintegvindef(m.jfcola(k), "New file column nb", m.jfcola(k), 1, kTabMaxCol, e);
    } else if (choice == 300) {
      // Switches whether the array-column table is shown on the next pass.
      inintegvindef(ilist, "Show array status ? (0/1)", ilist, 0, 1, e);
    } else if (choice == 99) {
      break;
    }
  }

  // The record gets the final mapping, with names padded to the record's 11 characters, so that
  // getfreal and a later mode 2 or 3 call take it up.
  rs.nvar = nvar;
  for (int i = 1; i <= nvar; ++i) {
    rs.jcol(i) = m.jcola(i);
    rs.jfcol(i) = m.jfcola(i);
    rs.namvar(i) = padded(m.namvara(i), kTabFColNamLen);
  }
}

}  // namespace qor
