// The text notification: it holds its own copies of the two texts; a move takes them over and a
// move assignment exchanges them; what is left without content still reads, assigns and dies.
#include "NotificationTables.h"

#include <string>
#include <utility>

namespace {

using Text = VORRshModelNotificationParameterTextChanged;

std::string Utf8(const VORUnicodeString& iText) { return iText.ConvertToUTF8().ConvertToChar(); }

// The two texts as UTF-8, for readable comparisons.
std::pair<std::string, std::string> Read(const Text& iNotification) {
  return {Utf8(iNotification.GetPrevious()), Utf8(iNotification.GetNext())};
}

using Texts = std::pair<std::string, std::string>;

Text Make(const char* iPrevious, const char* iNext) {
  return {VORUnicodeString(iPrevious), VORUnicodeString(iNext)};
}

TEST(TextNotification, KeepsItsOwnCopies) {
  VORUnicodeString previous("roughness map");
  VORUnicodeString next(u"Gr\u00FC\u00DFe \U0001F3A8");
  const Text notification(previous, next);
  previous = VORUnicodeString("changed by the caller");
  next = VORUnicodeString();
  EXPECT_EQ(Read(notification), Texts("roughness map",
                                      "Gr\xC3\xBC\xC3\x9F"
                                      "e \xF0\x9F\x8E\xA8"));

  VORUnicodeString handedOut = notification.GetPrevious();
  handedOut = VORUnicodeString("changed through a getter's copy");
  EXPECT_EQ(Read(notification).first, "roughness map");
}

TEST(TextNotification, CopiesAreIndependent) {
  Text original = Make("a", "b");
  const Text copy(original);
  Text assigned = Make("x", "y");
  EXPECT_EQ(&(assigned = original), &assigned);
  original = Make("c", "d");
  EXPECT_EQ(Read(copy), Texts("a", "b"));
  EXPECT_EQ(Read(assigned), Texts("a", "b"));
  EXPECT_EQ(Read(original), Texts("c", "d"));
}

TEST(TextNotification, MoveConstructionTakesTheTextsOverAndLeavesTheSourceUsable) {
  Text source = Make("before", "after");
  const Text moved(std::move(source));
  EXPECT_EQ(Read(moved), Texts("before", "after"));
  // The source holds no content: it reads as empty, and can be assigned and destroyed.
  // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from state is defined and under test
  EXPECT_EQ(source.GetPrevious().GetLengthInChar(), 0);
  EXPECT_EQ(source.GetNext().GetLengthInChar(), 0);
  EXPECT_EQ(Read(source), Texts("", ""));
  const Text emptied(source);
  EXPECT_EQ(Read(emptied), Texts("", ""));
  source = Make("again", "anew");
  EXPECT_EQ(Read(source), Texts("again", "anew"));
}

TEST(TextNotification, MoveAssignmentExchangesTheTexts) {
  Text target = Make("target previous", "target next");
  Text source = Make("source previous", "source next");
  EXPECT_EQ(&(target = std::move(source)), &target);
  EXPECT_EQ(Read(target), Texts("source previous", "source next"));
  // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from state is defined and under test
  EXPECT_EQ(Read(source), Texts("target previous", "target next"));
}

TEST(TextNotification, MoveAssignmentWithATextlessSideLeavesBothUsable) {
  Text full = Make("p", "n");
  Text textless = Make("gone", "gone");
  { const Text thief(std::move(textless)); }

  // Into the textless one: it gets the texts, the source is left without content.
  EXPECT_EQ(&(textless = std::move(full)), &textless);
  EXPECT_EQ(Read(textless), Texts("p", "n"));
  // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from state is defined and under test
  EXPECT_EQ(Read(full), Texts("", ""));

  // And back, from a source without content: the target is emptied, the source refilled.
  Text target = Make("t", "u");
  target = std::move(full);
  EXPECT_EQ(Read(target), Texts("", ""));
  // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from state is defined and under test
  EXPECT_EQ(Read(full), Texts("t", "u"));
  full = target;
  EXPECT_EQ(Read(full), Texts("", ""));
}

TEST(TextNotification, BuiltFromStringsWithoutContent) {
  const VORUnicodeString none;
  Text notification(none, VORUnicodeString("x"));
  EXPECT_EQ(Read(notification), Texts("", "x"));
  Text copy(notification);
  copy = notification;
  EXPECT_EQ(Read(copy), Texts("", "x"));
}

TEST(TextNotification, IsFreedByTheLastRelease) {
  // The object model's operator delete frees it with its strings (the sanitizer builds check).
  VORBaseUnknown* notification = new Text(VORUnicodeString("p"), VORUnicodeString("n"));
  EXPECT_EQ(notification->AddRef(), 2u);
  EXPECT_EQ(notification->Release(), 1u);
  EXPECT_EQ(notification->Release(), 0u);
}

}  // namespace
