/*
 * Lets a page be drawn without a keyboard and its rows be taken back as text.
 */
#include "console/cli/drawn_page.hpp"

#include <stdexcept>
#include <vector>

#include "console/cli/command.hpp"

namespace console::cli {

Key PageHost::readKey() {
  throw std::logic_error("a page of results asks nothing");
}

std::tm PageHost::localTime() const {
  return reportClock();
}

std::string rowsAbove(const Screen& shown) {
  // Excludes the cursor's own row; if all rows above are blank, last ends below first and the text
  // is empty.
  int first = 1, last = shown.row() - 1;
  while (last >= first && shown.rowText(last).empty()) --last;
  while (first <= last && shown.rowText(first).empty()) ++first;
  std::string text;
  for (int row = first; row <= last; ++row) text += shown.rowText(row) + "\n";
  return text;
}

}  // namespace console::cli
