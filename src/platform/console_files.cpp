// console_files -- the opens and closes of the unit table that keep a file
// whole: the plot file replaced only when it is one of ours, a new file and
// a rewrite written beside their name and renamed over it, a rewrite in
// place that is the old content or the new at every moment and puts the old
// bytes back when it fails; and whether two names name one file.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/console_detail.hpp"

namespace qor::console_detail {

namespace {

// The opening lines of the plot files qor writes, one row per type.  Types 1
// and 2 are told by their first two lines; type 3 by its first three, since
// other programs' EPSF-1.2 files share its first line.  The title line of
// type 3 is known by its start only: the rest is the file's own name.
struct HeadLine {
  std::string_view text;
  bool start_only = false;  // the line need only begin with text
};
struct PlotHead {
  HeadLine lines[3];
  int n;
};
constexpr PlotHead kPlotHeads[] = {
    {{{"%!"}, {"%%Pages: (atend)"}}, 2},                                   // type 1
    {{{"%!"}, {"% Initialize coordinate system and scales"}}, 2},          // type 2
    {{{"%!PS-Adobe-2.0 EPSF-1.2"}, {"%%Title: ", true}, {"%%DocumentProcessColors: Black"}}, 3},  // type 3
};

// The line alone of an overlay (types 1 and 2), which has no header.
constexpr std::string_view kOverlayLine = "% Ready to go";

// How much of a file's head is read to tell: the three lines of type 3, whose
// title holds a name of at most PATH_MAX bytes.
constexpr std::size_t kHeadBytes = 8192;

// The next whole line of `head` from `at`, without its LF or CR LF; false
// when no line end follows (a line cut, or one longer than kHeadBytes).
bool whole_line(std::string_view head, std::size_t& at, std::string_view& line) {
  const std::size_t lf = head.find('\n', at);
  if (lf == std::string_view::npos) return false;
  line = head.substr(at, lf - at);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  at = lf + 1;
  return true;
}

bool starts_with_head(std::string_view head, const PlotHead& p) {
  std::size_t at = 0;
  for (int i = 0; i < p.n; ++i) {
    std::string_view line;
    if (!whole_line(head, at, line)) return false;
    const HeadLine& want = p.lines[i];
    if (want.start_only ? line.substr(0, want.text.size()) != want.text : line != want.text) return false;
  }
  return true;
}

// True when the regular file `st` describes is a plot file of ours: its
// first lines are those of one of the three types, or it starts with the
// line "% Ready to go" that alone opens an overlay.  A file another program
// wrote ("%!PS-Adobe-3.0", an Illustrator EPSF-1.2 file) is none.  Its head
// is read through a descriptor of its own, and only when that descriptor
// names the same file (device and inode): the name may have changed hands
// since it was opened.
bool starts_as_plot_file(const std::string& path, const struct stat& st) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat rst {};
  bool same = fstat(fd, &rst) == 0 && rst.st_dev == st.st_dev && rst.st_ino == st.st_ino;
  std::string head(kHeadBytes, '\0');
  std::size_t n = 0;
  while (same && n < head.size()) {
    const ssize_t k = ::read(fd, head.data() + n, head.size() - n);
    if (k < 0 && errno == EINTR) continue;
    if (k < 0) same = false;
    if (k <= 0) break;
    n += static_cast<std::size_t>(k);
  }
  ::close(fd);
  if (!same) return false;
  const std::string_view h(head.data(), n);
  for (const PlotHead& p : kPlotHeads) {
    if (starts_with_head(h, p)) return true;
  }
  if (h.substr(0, kOverlayLine.size()) != kOverlayLine) return false;
  return n == kOverlayLine.size() || h[kOverlayLine.size()] == '\n' || h[kOverlayLine.size()] == '\r';
}

}  // namespace

// The plot file's open: it must see what the name holds before anything is
// cut, so it opens for writing without truncation, looks, and truncates only
// a file it may replace.  fopen(name, "w") would truncate at once.
OpenResult open_plot_file(const std::string& path, std::FILE*& f) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return OpenResult::failed;
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    ::close(fd);
    return OpenResult::failed;
  }
  if (S_ISREG(st.st_mode) && st.st_size > 0) {
    if (!starts_as_plot_file(path, st)) {
      ::close(fd);
      return OpenResult::not_plot;
    }
    if (ftruncate(fd, 0) != 0) {
      ::close(fd);
      return OpenResult::failed;
    }
  }
  f = fdopen(fd, "w");
  if (f == nullptr) {
    ::close(fd);
    return OpenResult::failed;
  }
  return OpenResult::ok;
}

namespace {

// Creates a file beside `path` under a temporary name that no file has
// (exclusive create, mode 0666 less the umask): "NAME.qor-tmp-K", or
// "qor-tmp-K" in the same folder when that name is too long.  Returns its
// descriptor and sets `temp`; -1 when none can be created.
int create_beside(const std::string& path, std::string& temp) {
  const std::size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string base = path.substr(dir.size());
  constexpr int kTries = 1000;
  for (int k = 1; k <= kTries; ++k) {
    const std::string tail = "qor-tmp-" + std::to_string(k);
    for (const std::string& t : {dir + base + "." + tail, dir + tail}) {
      temp = t;
      const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd >= 0) return fd;
      if (errno == EEXIST) break;              // the next K
      if (errno != ENAMETOOLONG) return -1;    // the short name next
    }
  }
  return -1;
}

// Removes the name a new file took at its open, while it is still that file.
void release_taken(const Unit& u) {
  struct stat st {};
  if (lstat(u.name.c_str(), &st) == 0 && st.st_dev == u.taken_dev && st.st_ino == u.taken_ino) {
    ::unlink(u.name.c_str());
  }
}

void close_taken(const Unit& u) {
  if (u.taken_fd >= 0) ::close(u.taken_fd);
}

}  // namespace

// A new file: the name taken empty, the data written beside it.
OpenResult open_new_file(const std::string& path, Unit& u) {
  const int nfd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (nfd < 0) return errno == EEXIST ? OpenResult::exists : OpenResult::failed;
  struct stat st {};
  const bool seen = fstat(nfd, &st) == 0;
  u.name = path;
  u.taken = true;
  u.taken_dev = st.st_dev;
  u.taken_ino = st.st_ino;
  u.taken_fd = nfd;
  const int fd = seen ? create_beside(path, u.temp) : -1;
  u.file = fd < 0 ? nullptr : fdopen(fd, "w");
  if (u.file == nullptr) {
    if (fd >= 0) {
      ::close(fd);
      ::unlink(u.temp.c_str());
    }
    if (seen) release_taken(u);
    close_taken(u);
    return OpenResult::failed;
  }
  return OpenResult::ok;
}

namespace {

// True when a file carries no extended attribute, an ACL included (the
// system keeps an ACL as one): the list of their names is empty, or the file
// system has none.  `fd` names the file when >= 0, else `path`.
bool no_attributes(const std::string& path, int fd) {
  const ssize_t n = fd >= 0 ? ::flistxattr(fd, nullptr, 0) : ::llistxattr(path.c_str(), nullptr, 0);
  return n == 0 || (n < 0 && errno == ENOTSUP);
}

// A new file in place of the regular file `st` describes, to be renamed over
// it: only where it is the old file as its owner had it.  The old file is the
// user's own, has no other name and no ACL or other extended attribute (a
// new file would not carry them over), the folder takes a file beside it,
// and that file takes the old one's group and mode (an owner may give a file
// any group of theirs; a mode bit the system drops silently is seen by
// fstat) and has no attribute either (a folder's default ACL would give it
// one the old file had not).  Its descriptor, `temp` set; -1 when the file
// is to be rewritten in place.
int replacement_for(const std::string& path, const struct stat& st, std::string& temp) {
  if (st.st_uid != geteuid() || st.st_nlink != 1 || !no_attributes(path, -1)) return -1;
  const int fd = create_beside(path, temp);
  if (fd < 0) return -1;
  struct stat nst {};
  // The group first: a change of group may clear the set-group-ID bit.
  if (fchown(fd, static_cast<uid_t>(-1), st.st_gid) == 0 && fchmod(fd, st.st_mode & 07777) == 0 &&
      fstat(fd, &nst) == 0 && nst.st_gid == st.st_gid && (nst.st_mode & 07777) == (st.st_mode & 07777) &&
      no_attributes(temp, fd)) {
    return fd;
  }
  ::close(fd);
  ::unlink(temp.c_str());
  temp.clear();
  return -1;
}

// A regular file rewritten in place: the same file, its owner, group, mode
// and links kept.  It must be read as well as written: what a write
// overwrites is read first, to be put back should the rewrite fail.
OpenResult open_in_place(const std::string& path, Unit& u) {
  const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return OpenResult::failed;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return OpenResult::failed;
  }
  u.name = path;
  u.in_place = true;
  u.place_fd = fd;
  return OpenResult::ok;
}

}  // namespace

// A file rewritten whole.  A missing file is created beside its name and
// renamed to it.  A regular file is replaced by one renamed over it where
// replacement_for allows, otherwise rewritten in place; a symbolic link to a
// regular file is written through, in place.  False when the name is none of
// these (a folder, a device, a link to one, a link to nothing): it is then
// opened as unknown.
bool rewrite_beside(const std::string& path, Unit& u, OpenResult& r) {
  struct stat st {};
  const bool exists = lstat(path.c_str(), &st) == 0;
  if (exists && S_ISLNK(st.st_mode)) {
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    r = open_in_place(path, u);
    return true;
  }
  if (exists && !S_ISREG(st.st_mode)) return false;
  r = OpenResult::failed;
  int fd = -1;
  if (exists) {
    // A file we may not write is not written, nor replaced behind its back.
    const int wfd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (wfd < 0) return true;
    ::close(wfd);
    fd = replacement_for(path, st, u.temp);
    if (fd < 0) {
      r = open_in_place(path, u);
      return true;
    }
  } else {
    fd = create_beside(path, u.temp);
    if (fd < 0) return true;
  }
  u.file = fdopen(fd, "w");
  if (u.file == nullptr) {
    ::close(fd);
    ::unlink(u.temp.c_str());
    return true;
  }
  u.name = path;
  r = OpenResult::ok;
  return true;
}

namespace {

// Writes `data` at offset `at`; the bytes written, all of them unless a
// write failed (a file-size limit, a full disk).
std::size_t write_at(int fd, std::string_view data, off_t at) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t k = ::pwrite(fd, data.data() + done, data.size() - done, at + static_cast<off_t>(done));
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) break;
    done += static_cast<std::size_t>(k);
  }
  return done;
}

// Reads at most `n` bytes from the start of the file into `out`; false on a
// read error.
bool read_head(int fd, std::size_t n, std::string& out) {
  out.assign(n, '\0');
  std::size_t got = 0;
  while (got < n) {
    const ssize_t k = ::pread(fd, out.data() + got, n - got, static_cast<off_t>(got));
    if (k < 0 && errno == EINTR) continue;
    if (k < 0) return false;
    if (k == 0) break;
    got += static_cast<std::size_t>(k);
  }
  out.resize(got);
  return true;
}

// The longest old file rewritten in place: its bytes are held in memory to be
// put back should the rewrite fail, and as many again written over them.  A
// settings record is one short line; a file this long is no settings file,
// and is kept as it is (the rewrite fails, nothing written).
constexpr off_t kMaxInPlaceBytes = off_t{64} << 20;

// The new content of a file rewritten in place, padded to the old file's
// length `old_size` when it is shorter: the padding is one line of blanks
// (a lone LF when one byte is missing), which a reader of the file's first
// line (the settings) passes over.  A content as long as the old file or
// longer is left as it is.
std::string padded_to(const std::string& content, off_t old_size) {
  const std::size_t size = old_size > 0 ? static_cast<std::size_t>(old_size) : 0;
  if (content.size() >= size) return content;
  std::string all = content;
  all.append(size - content.size() - 1, ' ');
  all.push_back('\n');
  return all;
}

}  // namespace

// The close of a file rewritten in place, so that the file is at every
// moment the old content or the new: the new content is written over the
// old from the start, padded with blanks to the old length (one write), and
// only then the file is cut to the new length.  Stopped before the write,
// the file is the old one; between the write and the cut, the new content
// followed by a line of blanks; after the cut, the new content alone.  A new
// content as long as the old file or longer is written as it is, and the cut
// changes nothing.  A write or a cut that fails has changed only the bytes
// it wrote (a write cut short by a file-size limit or a full disk, a cut
// that did not happen): those get their old bytes back, and a file made
// longer its old length.  An old file longer than kMaxInPlaceBytes is not
// written (failed).
CloseResult finish_in_place(const Unit& u) {
  CloseResult r = CloseResult::failed;
  const int fd = u.place_fd;
  struct stat st {};
  if (!u.write_failed && fstat(fd, &st) == 0 && st.st_size <= kMaxInPlaceBytes) {
    const std::string all = padded_to(u.held, st.st_size);  // the new content and its padding
    std::string old;                                         // what it overwrites
    if (read_head(fd, all.size(), old)) {
      const std::size_t wrote = write_at(fd, all, 0);
      if (wrote == all.size() && ftruncate(fd, static_cast<off_t>(u.held.size())) == 0) {
        r = CloseResult::ok;
      } else {
        const std::size_t back = wrote < old.size() ? wrote : old.size();
        const bool put_back = write_at(fd, std::string_view(old).substr(0, back), 0) == back &&
                              (static_cast<off_t>(wrote) <= st.st_size || ftruncate(fd, st.st_size) == 0);
        if (!put_back) r = CloseResult::not_put_back;
      }
    }
  }
  if (::close(fd) != 0 && r == CloseResult::ok) r = CloseResult::failed;
  return r;
}

// The close of a file written beside its name: `ok` when every write and the
// close of `temp` went well; `fd` a descriptor of `temp` still open (-1 when
// none could be kept), closed here.  A new file whose output was announced
// complete (a checkpoint) keeps it whatever happens to the rename: written
// whole (not_named), or cut back to the checkpoint (kept_aside), it stays
// under `temp` when it cannot get its name, and `kept` says so.
CloseResult finish_beside(const Unit& u, bool ok, int fd, std::string* kept) {
  CloseResult r = CloseResult::nothing_left;
  bool completed = ok && u.taken && u.checkpoint >= 0;
  if (!ok && u.taken && u.checkpoint >= 0 && fd >= 0 &&
      ftruncate(fd, static_cast<off_t>(u.checkpoint)) == 0) {
    ::close(fd);
    fd = -1;
    completed = true;
    if (std::rename(u.temp.c_str(), u.name.c_str()) == 0) r = CloseResult::earlier_only;
  }
  if (fd >= 0) ::close(fd);
  if (ok && std::rename(u.temp.c_str(), u.name.c_str()) == 0) r = CloseResult::ok;
  if (r == CloseResult::nothing_left) {
    if (completed) {
      r = ok ? CloseResult::not_named : CloseResult::kept_aside;
      if (kept != nullptr) *kept = u.temp;
    } else {
      ::unlink(u.temp.c_str());
    }
    if (u.taken) {
      release_taken(u);
    } else {
      r = CloseResult::failed;  // a rewrite: the old file stays
    }
  }
  close_taken(u);
  return r;
}

}  // namespace qor::console_detail

namespace qor {

namespace {

// The symbolic links a name is followed through before it is taken as
// looping: the system's own limit (ELOOP past 40).
constexpr int kLinkHops = 40;

}  // namespace

std::string landing_place(std::string p) {
  for (int hop = 0;; ++hop) {
    struct stat st {};
    if (lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    if (hop == kLinkHops) return {};
    std::string to(PATH_MAX, '\0');
    const ssize_t n = ::readlink(p.c_str(), to.data(), to.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= to.size()) return {};
    to.resize(static_cast<std::size_t>(n));
    const std::size_t slash = p.rfind('/');
    p = to.front() == '/' || slash == std::string::npos ? to : p.substr(0, slash + 1) + to;
  }
  const std::size_t slash = p.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : p.substr(0, slash);
  const std::string base = slash == std::string::npos ? p : p.substr(slash + 1);
  if (base.empty() || base == "." || base == "..") return {};
  char* real = ::realpath(dir.c_str(), nullptr);
  if (real == nullptr) return {};
  std::string place(real);
  std::free(real);
  if (place.back() != '/') place += '/';
  return place + base;
}

bool names_same_file(const std::string& path, const std::string& other) {
  struct stat a {};
  struct stat b {};
  if (::stat(other.c_str(), &b) == 0) {
    return ::stat(path.c_str(), &a) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
  }
  const std::string place = landing_place(other);
  return !place.empty() && landing_place(path) == place;
}

}  // namespace qor
