/*
 * Places the items of one print statement on 80-column lines through the column(), put() and
 * endLine() that a subclass supplies. printItems() handles the items in order, and the column one
 * leaves decides where the next goes. The last item alone decides whether the line is ended.
 */
#include "console/screen/print_target.hpp"

#include "console/format/format.hpp"
#include "console/format/utf8.hpp"

namespace console {

void PrintTarget::printText(std::u32string_view text) {
  // At column 70 a text of 11 characters still fits; 12 start the next line.
  if (column() > 1 && column() + static_cast<int>(text.size()) - 1 > lineWidth) endLine();
  put(text);
}

void PrintTarget::tabTo(int target) {
  if (target < 1 || target > lineWidth) target = 1;
  if (column() > target) endLine();
  put(std::u32string(static_cast<size_t>(target - column()), U' '));
}

void PrintTarget::printItems(std::initializer_list<PrintItem> items) {
  bool endsLine = true;
  for (const PrintItem& item : items) {
    endsLine = true;
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::string_view>) {
            printText(decodeUtf8(v));
          } else if constexpr (std::is_same_v<T, float>) {
            printText(decodeUtf8(freeFormat(v)));
          } else if constexpr (std::is_same_v<T, Tab>) {
            tabTo(v.column);
          } else if constexpr (std::is_same_v<T, NextZone>) {
            // From column 20 this puts 14 - 19 % 14 = 9 blanks, up to column 29.
            if (column() >= lastZone)
              endLine();
            else
              put(std::u32string(static_cast<size_t>(zoneWidth - (column() - 1) % zoneWidth),
                                 U' '));
            endsLine = false;
          } else {
            endsLine = false;
          }
        },
        item.value());
  }
  if (endsLine) endLine();
}

}  // namespace console
