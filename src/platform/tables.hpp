// Fixed-size lists and tables indexed from 1, as the design writes them:
// list(k), table(c, k), table3(a, b, c). Every access is bounds-checked; an
// index outside the dimensions throws IndexError naming the item, so a fault
// shows up as a clear message instead of a corrupted block.
#pragma once
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace varnok {

class IndexError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

[[noreturn]] void throwIndexError(const std::string& name, const std::string& where);
// The messages of the three shapes, built out of line: every read of the
// block goes through a check, and with the message text inline the checks
// were too big to inline, so each table read cost a call.
[[noreturn, gnu::cold]] void throwListIndexError(const std::string& name, int k, int size);
[[noreturn, gnu::cold]] void throwTableIndexError(const std::string& name, int c, int k, int columns, int rows);
[[noreturn, gnu::cold]] void throwTable3IndexError(const std::string& name, int a, int b, int c, int na, int nb,
                                                   int nc);

template <class T>
class List {
 public:
  explicit List(std::string name = {}, int size = 0) : name_(std::move(name)) { resize(size); }
  int size() const { return static_cast<int>(items_.size()); }
  void resize(int n) { items_.resize(n > 0 ? static_cast<size_t>(n) : 0); }
  // Grows the list to at least n entries; never shrinks it.
  void ensure(int n) {
    if (n > size()) resize(n);
  }
  T& operator()(int k) { return items_[check(k)]; }
  const T& operator()(int k) const { return items_[check(k)]; }
  void fill(const T& value) { std::fill(items_.begin(), items_.end(), value); }
  const std::string& name() const { return name_; }
  std::vector<T>& raw() { return items_; }
  const std::vector<T>& raw() const { return items_; }
  bool operator==(const List& o) const { return items_ == o.items_; }

 private:
  size_t check(int k) const {
    if (k < 1 || k > size()) throwListIndexError(name_, k, size());
    return static_cast<size_t>(k - 1);
  }
  std::string name_;
  std::vector<T> items_;
};

// Table element table(c, k): c a column of row k.
template <class T>
class Table {
 public:
  explicit Table(std::string name = {}, int columns = 0, int rows = 0) : name_(std::move(name)) {
    resize(columns, rows);
  }
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  void resize(int columns, int rows) {
    std::vector<T> next(static_cast<size_t>(std::max(columns, 0)) * static_cast<size_t>(std::max(rows, 0)));
    for (int k = 1; k <= std::min(rows, rows_); ++k)
      for (int c = 1; c <= std::min(columns, columns_); ++c)
        next[static_cast<size_t>(k - 1) * static_cast<size_t>(columns) + static_cast<size_t>(c - 1)] =
            cells_[index(c, k)];
    cells_ = std::move(next);
    columns_ = std::max(columns, 0);
    rows_ = std::max(rows, 0);
  }
  void ensure(int columns, int rows) {
    if (columns > columns_ || rows > rows_) resize(std::max(columns, columns_), std::max(rows, rows_));
  }
  // Takes cells given row after row (the order of the storage) as the whole
  // table.
  void adopt(int columns, int rows, std::vector<T> cells) {
    if (columns < 0 || rows < 0 || cells.size() != static_cast<size_t>(columns) * static_cast<size_t>(rows))
      throwIndexError(name_, "cells given do not fill the table");
    cells_ = std::move(cells);
    columns_ = columns;
    rows_ = rows;
  }
  T& operator()(int c, int k) { return cells_[check(c, k)]; }
  const T& operator()(int c, int k) const { return cells_[check(c, k)]; }
  void fill(const T& value) { std::fill(cells_.begin(), cells_.end(), value); }
  const std::string& name() const { return name_; }
  bool operator==(const Table& o) const { return columns_ == o.columns_ && rows_ == o.rows_ && cells_ == o.cells_; }

 private:
  size_t index(int c, int k) const {
    return static_cast<size_t>(k - 1) * static_cast<size_t>(columns_) + static_cast<size_t>(c - 1);
  }
  size_t check(int c, int k) const {
    if (c < 1 || c > columns_ || k < 1 || k > rows_) throwTableIndexError(name_, c, k, columns_, rows_);
    return index(c, k);
  }
  std::string name_;
  int columns_ = 0, rows_ = 0;
  std::vector<T> cells_;
};

// Three-index table t(a, b, c).
template <class T>
class Table3 {
 public:
  explicit Table3(std::string name = {}, int na = 0, int nb = 0, int nc = 0) : name_(std::move(name)) {
    resize(na, nb, nc);
  }
  int sizeA() const { return na_; }
  int sizeB() const { return nb_; }
  int sizeC() const { return nc_; }
  void resize(int na, int nb, int nc) {
    na = std::max(na, 0);
    nb = std::max(nb, 0);
    nc = std::max(nc, 0);
    std::vector<T> next(static_cast<size_t>(na) * static_cast<size_t>(nb) * static_cast<size_t>(nc));
    for (int c = 1; c <= std::min(nc, nc_); ++c)
      for (int b = 1; b <= std::min(nb, nb_); ++b)
        for (int a = 1; a <= std::min(na, na_); ++a)
          next[((static_cast<size_t>(c - 1) * static_cast<size_t>(nb)) + static_cast<size_t>(b - 1)) *
                   static_cast<size_t>(na) +
               static_cast<size_t>(a - 1)] = cells_[index(a, b, c)];
    cells_ = std::move(next);
    na_ = na;
    nb_ = nb;
    nc_ = nc;
  }
  void ensure(int na, int nb, int nc) {
    if (na > na_ || nb > nb_ || nc > nc_) resize(std::max(na, na_), std::max(nb, nb_), std::max(nc, nc_));
  }
  // Takes cells given a fastest, then b, then c (the order of the storage) as
  // the whole table.
  void adopt(int na, int nb, int nc, std::vector<T> cells) {
    if (na < 0 || nb < 0 || nc < 0 ||
        cells.size() != static_cast<size_t>(na) * static_cast<size_t>(nb) * static_cast<size_t>(nc))
      throwIndexError(name_, "cells given do not fill the table");
    cells_ = std::move(cells);
    na_ = na;
    nb_ = nb;
    nc_ = nc;
  }
  T& operator()(int a, int b, int c) { return cells_[check(a, b, c)]; }
  const T& operator()(int a, int b, int c) const { return cells_[check(a, b, c)]; }
  void fill(const T& value) { std::fill(cells_.begin(), cells_.end(), value); }
  const std::string& name() const { return name_; }
  bool operator==(const Table3& o) const { return na_ == o.na_ && nb_ == o.nb_ && nc_ == o.nc_ && cells_ == o.cells_; }

 private:
  size_t index(int a, int b, int c) const {
    return ((static_cast<size_t>(c - 1) * static_cast<size_t>(nb_)) + static_cast<size_t>(b - 1)) *
               static_cast<size_t>(na_) +
           static_cast<size_t>(a - 1);
  }
  size_t check(int a, int b, int c) const {
    if (a < 1 || a > na_ || b < 1 || b > nb_ || c < 1 || c > nc_) throwTable3IndexError(name_, a, b, c, na_, nb_, nc_);
    return index(a, b, c);
  }
  std::string name_;
  int na_ = 0, nb_ = 0, nc_ = 0;
  std::vector<T> cells_;
};

}  // namespace varnok
