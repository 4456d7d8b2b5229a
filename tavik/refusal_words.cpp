/*
 * Looks up the words for a refusal by its answer and fault, for the screen or the command line.
 */
#include "tavik/refusal_words.hpp"

#include "console/format/format.hpp"

namespace tavik {

const RefusalWords* wordsFor(const Refusal& refusal) {
  for (const RefusalWords& words : refusalWordsTable)
    if (words.answer == refusal.answer && words.fault == refusal.fault) return &words;
  // Both callers handle this null with a general wording.
  return nullptr;
}

std::string refusalMessage(const Refusal& refusal) {
  const RefusalWords* words = wordsFor(refusal);
  if (words == nullptr) return " Entry error!";
  std::string message(words->shown);
  // A bound of 7 ends the message with "7.00".
  if (words->showsBound) message += console::fixedReal(refusal.bound, 3, 2);
  return message;
}

std::string_view refusalReason(const Refusal& refusal) {
  const RefusalWords* words = wordsFor(refusal);
  return words == nullptr ? "is refused" : words->reason;
}

}  // namespace tavik
