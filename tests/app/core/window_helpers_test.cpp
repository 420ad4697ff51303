// The toolkit-free helpers of the windows: the general number text, the command-line text, the project's name and
// reading a window's typed fields.
#include <gtest/gtest.h>

#include "app/core/command_line.h"
#include "app/core/field_reader.h"
#include "app/core/float_to_str.h"
#include "app/core/project_name.h"
#include "app/core/typed_number.h"
#include "platform/calculation_errors.h"
#include "support/recording_message_service.h"

namespace dorvant {
namespace {

// Each case pins the text FloatToStr gives with '.' as separator: at most 15 significant digits
// (123456789.123456789 shows as 123456789.123457), exponent form with "E" and no plus sign for
// magnitudes under 0.00001 or from 1E15 up, and negative zero as "0".
TEST(FloatToStrTest, GeneralNumberText)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {17885, "17885"},          {206000, "206000"},      {0.0016, "0.0016"},       {1.025, "1.025"},
        {0.1 + 0.2, "0.3"},        {17885.25, "17885.25"},  {0.00001, "0.00001"},     {0.0000099, "9.9E-6"},
        {1e-6, "1E-6"},            {2e-6, "2E-6"},          {-0.0, "0"},              {-2.5, "-2.5"},
        {1e15, "1E15"},            {999999999999999, "999999999999999"},            {2.5e20, "2.5E20"},
        {0.000115, "0.000115"},    {123456789.123456789, "123456789.123457"},        {1e16, "1E16"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatToStr(c.value, '.'), c.text) << c.text;
    }
    // The separator argument replaces the point in the plain form and in the exponent form alike.
    EXPECT_EQ(FloatToStr(0.0016, ','), "0,0016");
    EXPECT_EQ(FloatToStr(2.5e-7, ','), "2,5E-7");
}

// What the edits show, the field reader reads back to the same value (to 15 digits).
TEST(FloatToStrTest, ReadsBackThroughTheFieldReader)
{
    // One recording service serves every parse; the test expects ParseNumberField to return false
    // for each printed text and no box to be raised at all.
    TRecordingMessageService messages;
    for (const double value : {0.000115, 2e-6, 17885.25, 0.1 + 0.2, 1e-6, 3.14159265358979, 1.5e15, 206000.0}) {
        for (const char separator : {'.', ','}) {
            double read = 0;
            ASSERT_FALSE(ParseNumberField(messages, "x", FloatToStr(value, separator), read));
            // The tolerance is relative, 1e-14 of the value: 17885.25 may be off by about 1.8e-10,
            // which the 15 digits that FloatToStr keeps allow.
            EXPECT_NEAR(read, value, std::abs(value) * 1e-14) << FloatToStr(value, separator);
        }
    }
    EXPECT_TRUE(messages.Messages().empty());
}

// Arguments are joined with single blanks, and quotes around the joined text are dropped once,
// even when the quote marks sit in different arguments; a lone quote stays as it is.
TEST(CommandLineTextTest, JoinsArgumentsAndDropsOnePairOfQuotes)
{
    const struct {
        std::vector<std::string> arguments;
        std::string text;
    } cases[] = {
        {{}, ""},
        {{"/home/u/default.zlvQ"}, "/home/u/default.zlvQ"},
        {{"/home/u/my", "beam.zlvQ"}, "/home/u/my beam.zlvQ"},
        {{"\"/home/u/my beam.zlvQ\""}, "/home/u/my beam.zlvQ"},
        {{"\"/home/u/my", "beam.zlvQ\""}, "/home/u/my beam.zlvQ"},
        {{"\""}, "\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommandLineText(c.arguments), c.text);
    }
}

// The name is the part after the last '/' or '\' with its last extension cut; a dot in a folder
// name cuts nothing, and a trailing separator gives an empty name.
TEST(ProjectNameTest, FileNameWithoutFolderAndExtension)
{
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"C:\\Проекты\\пролёт 12.zlvQ", "пролёт 12"},
        {"/home/u/a.b/c", "c"},
        {"модель.zlvQ", "модель"},
        {"/home/u/archive.v2.zlvQ", "archive.v2"},
        {"/home/u/dir/", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProjectNameFromPath(c.path), c.name) << c.path;
    }
}

// Every field of the first list passes: zero is non_negative and -5 is any_number. In the second,
// zero fails positive, so InputRejected is thrown with one box captioned by that field.
TEST(FieldReaderTest, StopsAtTheFirstRefusedFieldWithItsBox)
{
    TRecordingMessageService messages;
    const std::vector<TTypedField> good = {{"Пролёт, мм", "17885", FieldCheck::positive},
                                           {"Зазор", "0", FieldCheck::non_negative},
                                           {"Бетон, МПа", "-5", FieldCheck::any_number}};
    EXPECT_EQ(ReadTypedFields(messages, good), (std::vector<double>{17885, 0, -5}));
    EXPECT_TRUE(messages.Messages().empty());

    const std::vector<TTypedField> bad = {{"Пролёт, мм", "0", FieldCheck::positive},
                                          {"Зазор", "abc", FieldCheck::non_negative}};
    EXPECT_THROW(ReadTypedFields(messages, bad), InputRejected);
    // Exactly one box: "abc" in the next field is never read, because reading stops at the first
    // refusal.
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].caption, "Недопустимое числовое значение в поле \"Пролёт, мм\"");
}

}  // namespace
}  // namespace dorvant
