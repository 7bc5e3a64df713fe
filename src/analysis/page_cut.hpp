// page_cut -- an analysis page cut short by a stop says so.
//   While a PageCutAtStop lives, a stop (the orderly stop, a stop signal)
//   first writes one line on the page being drawn, before the plot file
//   gets its trailer: "PAGE INTERRUPTED: n OF total WHAT DRAWN", n the count
//   last given to drawn().  The line stands centred at the foot of the page,
//   under everything the analysis pages draw (their lowest ink stands some
//   2 cm up), in the current text height up to the default 0.5 cm.  A page
//   that ends normally gets nothing.
#pragma once

#include <string>

namespace qor {

class PageCutAtStop {
 public:
  // total: the count planned for the page; what: what is counted ("FAULTS").
  PageCutAtStop(int total, std::string what);
  ~PageCutAtStop();
  PageCutAtStop(const PageCutAtStop&) = delete;
  PageCutAtStop& operator=(const PageCutAtStop&) = delete;

  // n of the total are on the page whole.
  void drawn(int n) { drawn_ = n; }

  // The line the stop writes.
  std::string line() const;

 private:
  int total_;
  int drawn_ = 0;
  std::string what_;
  PageCutAtStop* outer_;  // the one that lived before, back when this one ends
};

}  // namespace qor
