// How the forms' fields read back: spin fields as the spin control reads them, texts as the
// files will hold them.
#include "core/form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "editors/editor_fixture.h"
#include "editors/editor_set.h"
#include "editors/form_text.h"

namespace fw {
namespace {

// Pins how text typed into a form field becomes the value the program stores. Spin fields are read
// leniently, falling back to the minimum or clamping, while ConvertNumber and the text conversions
// report input they cannot take. The last test runs two editors of one EditorSet in turn and
// checks that the second finds the number typed for the first.
TEST(NumberFieldTest, ReadsTheTypedNumberWithinItsLimitsAndTheMinimumForAnythingElse) {
  struct Case {
    const char* text;
    std::int32_t minimum;
    std::optional<std::int32_t> maximum;
    std::int64_t value;
  };
  // The whole text has to be a number, so "5x" gives the minimum 1 and not 5. The result is held
  // within the limits: 70000 becomes 65535, and a number too long for 64 bits ends at the maximum
  // 65500, or at the largest 64-bit value where no maximum is set.
  const std::vector<Case> cases = {
      {"12", 1, 65535, 12},
      {"+7", 1, 65535, 7},
      {"", 1, 65535, 1},
      {"abc", 1, 65535, 1},
      {"5x", 1, 65535, 1},
      {"+", 1, 65535, 1},
      {"0", 1, 65535, 1},
      {"-3", 0, 65500, 0},
      {"70000", 1, 65535, 65535},
      {"70000", 0, std::nullopt, 70000},
      {"99999999999999999999", 0, std::nullopt, std::numeric_limits<std::int64_t>::max()},
      {"99999999999999999999", 0, 65500, 65500},
      {"-99999999999999999999", 0, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    NumberField field = NumberField::Spin(0, c.minimum, c.maximum);
    field.text = c.text;
    EXPECT_EQ(field.Value(), c.value) << '"' << c.text << '"';
  }
}

TEST(FormTextTest, ConvertsBetweenTheFormsAndTheFiles) {
  EXPECT_EQ(FormText("Caf\xE9 \x80"), "Caf\xC3\xA9 \xE2\x82\xAC");
  TextField field;
  field.text = "Caf\xC3\xA9";
  EXPECT_EQ(StoredText(field).value(), "Caf\xE9");
  field.text = "\x1A";  // the files' end-of-text byte
  EXPECT_FALSE(StoredText(field));
  TextField memo = TextField::Memo(3);
  memo.text = "abcd";
  // StoredText lets four characters pass in a memo limited to 3; the limit counts only in
  // ReadBack.
  EXPECT_TRUE(StoredText(memo));
  EXPECT_FALSE(ReadBack(memo));
  TextField line = TextField::Limited(3);
  line.text = "abcd";
  EXPECT_EQ(ReadBack(line).value(), "abcd");  // one-line fields are cut by their users
  NumberField number;
  number.text = "012";
  EXPECT_EQ(ConvertNumber(number).value(), 12);
  number.text = "12 ";
  EXPECT_EQ(ConvertNumber(number).error().text, "'12 ' is not a valid integer value");
}

// One number dialog and one text dialog for every editor, keeping what the last user left.
class EditorSetTest : public testing::EditorTest {
 protected:
  EditorSet editors{project, script, trace, script};
};

// A location 5 and an object 5 both have to exist, or the second dialog of either editor would not
// be reached.
TEST_F(EditorSetTest, TheNumberDialogKeepsItsNumberFromOneEditorToTheNext) {
  AddLocation(5, "Hall");
  AddObject(5, "a lamp");
  TypeNumber("5");
  script.Press<TChangeLocDlg>(Answer::kCancel);
  editors.locations.ChngLocClick();
  script.Dialog<TEnterNumberDlg>([](TEnterNumberDlg& f) {
    EXPECT_EQ(f.caption, "Enter Object Number");
    EXPECT_EQ(f.number.text, "5");
    return Answer::kOk;
  });
  script.Dialog<TNewObjDlg>([](TNewObjDlg& f) {
    EXPECT_EQ(f.short_name.text, "a lamp");
    return Answer::kCancel;
  });
  editors.objects.ChngObjectClick();
}

}  // namespace
}  // namespace fw
