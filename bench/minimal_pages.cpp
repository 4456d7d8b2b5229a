// The floor that the output benchmark measures the programs against: the plainest ncursesw
// program that shows the same pages. It reads them from a file (each page two ints for its
// cursor's row and column, then 80 x 25 cells, row by row, each four ints: character, FG and
// BG, -1 for the terminal's own colours, and FLAGS, 1 bold, 2 blink, 4 underline, 8 reverse),
// draws each in turn with a single refresh and waits for a key before the next.
#include <clocale>
#include <cstdio>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace {

struct Cell {
  int ch = ' ';
  int fg = -1, bg = -1, flags = 0;
};
struct Page {
  int row = 0, column = 0;
  Cell cells[80 * 25];
};

std::vector<Page> readPages(const char* path) {
  std::vector<Page> pages;
  FILE* in = std::fopen(path, "rb");
  if (in == nullptr) return pages;
  for (Page page; std::fread(&page, sizeof page, 1, in) == 1;) pages.push_back(page);
  std::fclose(in);
  return pages;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::setlocale(LC_ALL, "");
  std::vector<Page> pages = readPages(argv[1]);  // before the clock of the first page matters
  initscr();
  cbreak();
  noecho();
  start_color();
  use_default_colors();
  std::map<std::pair<int, int>, short> pairs;
  for (const Page& page : pages) {
    attr_t attrs = A_NORMAL;
    short pair = 0;
    int previousBg = -2;
    for (size_t i = 0; i < std::size(page.cells); ++i) {
      const Cell& cell = page.cells[i];
      // A blank shows only its background: it goes on in the colours of the cell before it.
      if (cell.ch != ' ' || cell.bg != previousBg || (cell.flags & 12) != 0) {
        auto [entry, added] = pairs.try_emplace({cell.fg, cell.bg}, 0);
        if (added) {
          entry->second = static_cast<short>(pairs.size());
          init_pair(entry->second, static_cast<short>(cell.fg), static_cast<short>(cell.bg));
        }
        pair = entry->second;
        attrs = ((cell.flags & 1) ? A_BOLD : 0) | ((cell.flags & 2) ? A_BLINK : 0) |
                ((cell.flags & 4) ? A_UNDERLINE : 0) | ((cell.flags & 8) ? A_REVERSE : 0);
      }
      previousBg = cell.bg;
      wchar_t text[2] = {static_cast<wchar_t>(cell.ch), L'\0'};
      cchar_t cc;
      setcchar(&cc, text, attrs, pair, nullptr);
      mvadd_wch(static_cast<int>(i) / 80, static_cast<int>(i) % 80, &cc);
    }
    move(page.row, page.column);
    refresh();
    getch();
  }
  endwin();
  return 0;
}
