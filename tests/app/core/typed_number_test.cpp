/*
 * Checks how a typed field becomes a number. ParseNumberField drops blanks, reads a comma as a
 * decimal point and evaluates + - * / with the usual precedence, left to right. ParsePositiveField
 * and ParseNonNegativeField add range checks on top. Each parser returns true when it refuses and
 * reports through the message service, whose recorded boxes are compared by caption, text and
 * icon. The conversion box quotes the input with blanks dropped and commas turned into points, and
 * the range box quotes the field's text.
 */
#include "app/core/typed_number.h"

#include <string>

#include <gtest/gtest.h>

#include "support/recording_message_service.h"

namespace dorvant {
namespace {

const std::string kCaption = "Пролёт, мм";
const std::string kBoxCaption = "Недопустимое числовое значение в поле \"Пролёт, мм\"";

// The text of the conversion box, built around the cleaned input.
std::string ConversionText(const std::string& cleaned)
{
    return "Строка (" + cleaned + ") не может быть преобразована в число";
}

// Each case must return false, leave no message and give the value. "1+2*3/4" is 1 + 6/4 = 2.5,
// and "5--3" is 5 minus -3 = 8. "1e-999" underflows to 0, and an empty field reads as 0.
TEST(ParseNumberField, ReadsNumbersAndExpressions)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"17885", 17885},   {"5 100", 5100},   {"0,5", 0.5},     {"0.5", 0.5},      {"2,5*2", 5},
        {"2+3*4", 14},      {"2*3+4*5", 26},   {"1+2*3/4", 2.5}, {"8-2-1", 5},      {"8/2/2", 2},
        {"", 0},            {"-5", -5},        {"+5", 5},        {"2*-3", -6},      {"4/-2", -2},
        {"5--3", 8},        {"-2*-3", 6},      {"1e-5", 0.00001}, {"2e+3*4", 8000}, {"-1e-5", -0.00001},
        {"1E3", 1000},      {".5", 0.5},       {"5.", 5},        {"1e-999", 0},     {"1e20", 1e20},
    };
    for (const auto& c : cases) {
        TRecordingMessageService messages;
        // The value starts at -1, so a parser that left it untouched could not pass the "" case as
        // 0.
        double value = -1;
        EXPECT_FALSE(ParseNumberField(messages, kCaption, c.text, value)) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(value, c.value) << '"' << c.text << '"';
        EXPECT_TRUE(messages.Messages().empty()) << '"' << c.text << '"';
    }
}

// These are all refused: trailing, leading and doubled operators, a second sign ("--5"), division
// by zero (by -0 too), parentheses, letters, a tab, a second decimal point and a lone "e". An
// exponent followed by an operator is refused ("1e5+2"), while "2e+3*4" reads 8000. The cleaned
// text drops the blank in "12 a" and turns "1,2,3" into "1.2.3".
TEST(ParseNumberField, RefusesTextThatIsNoNumberWithTheConversionBox)
{
    struct Case {
        const char* text;
        const char* cleaned;
    };
    const Case cases[] = {
        {"5-", "5-"},   {"5*", "5*"},     {"-", "-"},       {"4/-0", "4/-0"}, {"5/0", "5/0"},     {"5**2", "5**2"},
        {"*5", "*5"},   {"--5", "--5"},   {"1e5+2", "1e5+2"}, {"2e3*4", "2e3*4"}, {"1e", "1e"},     {"1.2.3", "1.2.3"},
        {"12a", "12a"}, {"12 a", "12a"},  {"(1+2)", "(1+2)"}, {"1;2", "1;2"},   {"1\t2", "1\t2"},   {"1,2,3", "1.2.3"},
        {"5+-", "5+-"}, {"пять", "пять"}, {".", "."},       {"e5", "e5"},
    };
    for (const auto& c : cases) {
        TRecordingMessageService messages;
        double value = -1;
        EXPECT_TRUE(ParseNumberField(messages, kCaption, c.text, value)) << c.text;
        // A refused conversion leaves the value at 0, not at the -1 it held before.
        EXPECT_EQ(value, 0.0) << c.text;
        ASSERT_EQ(messages.Messages().size(), 1u) << c.text;
        EXPECT_EQ(messages.Messages()[0].caption, kBoxCaption);
        EXPECT_EQ(messages.Messages()[0].text, ConversionText(c.cleaned));
        EXPECT_EQ(messages.Messages()[0].icon, MessageIcon::error);
    }
}

// The positive range excludes 1e-6 itself but takes 0.0000011, and both ranges take 1e16. An empty
// field and "-0" read 0: refused as positive, taken as non-negative. "10000000000000001*2" passes
// 1e16 only once it is evaluated.
TEST(ParseFields, CheckTheirBoundsAndRefuseNonFiniteValues)
{
    const std::string positive_range = ") выходит за рамки допустимого диапазона (+1e-6 : +1e16)";
    const std::string non_negative_range = ") выходит за рамки допустимого диапазона (0 : +1e16)";
    struct Case {
        const char* text;
        bool positive_refused;
        bool non_negative_refused;
    };
    const Case cases[] = {
        {"", true, false},          {"0", true, false},        {"1e-6", true, false},   {"0,0000011", false, false},
        {"-0", true, false},        {"-1", true, true},        {"1e16", false, false},  {"1e20", true, true},
        {"10000000000000001*2", true, true},                   {"1e999", true, true},   {"-1e999", true, true},
    };
    for (const auto& c : cases) {
        TRecordingMessageService messages;
        double value = 0;
        EXPECT_EQ(ParsePositiveField(messages, kCaption, c.text, value), c.positive_refused) << c.text;
        if (c.positive_refused) {
            ASSERT_EQ(messages.Messages().size(), 1u) << c.text;
            EXPECT_EQ(messages.Messages()[0].text, "Заданное значение (" + std::string(c.text) + positive_range);
            EXPECT_EQ(messages.Messages()[0].caption, kBoxCaption);
        }
        // Clearing between the calls makes each box count belong to one parser.
        messages.Clear();
        EXPECT_EQ(ParseNonNegativeField(messages, kCaption, c.text, value), c.non_negative_refused) << c.text;
        if (c.non_negative_refused) {
            ASSERT_EQ(messages.Messages().size(), 1u) << c.text;
            EXPECT_EQ(messages.Messages()[0].text, "Заданное значение (" + std::string(c.text) + non_negative_range);
        }
    }
    // An overflowing product (no "e" may stand in it: the operator after an "e" is taken as the exponent's sign).
    const std::string big(99, '9');
    // Each factor is about 1e99, so the product, about 1e396, lies past the largest double and
    // comes out infinite. The range check reports it, not the conversion.
    const std::string product = big + "*" + big + "*" + big + "*" + big;
    TRecordingMessageService messages;
    double value = 0;
    EXPECT_TRUE(ParsePositiveField(messages, kCaption, product, value));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Заданное значение (" + product + positive_range);
    messages.Clear();
    // ParseNumberField takes a finite 1e20 above, yet it refuses an infinite result with a box
    // that names -1e16 : +1e16.
    EXPECT_TRUE(ParseNumberField(messages, kCaption, "1e999", value));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "Заданное значение (1e999) выходит за рамки допустимого диапазона (-1e16 : +1e16)");
    // A refused conversion shows only its own box, not the range box as well.
    messages.Clear();
    // "abc" fails to convert, and no range box follows that failure.
    EXPECT_TRUE(ParsePositiveField(messages, kCaption, "abc", value));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, ConversionText("abc"));
}

// A 100-character number (1 followed by 99 zeros, 1e99) is read, after an operator too. A 101st
// digit, or any character after it, brings a "too long" box captioned " " before the conversion
// box.
TEST(EvalExpression, LimitsOneNumberToOneHundredCharacters)
{
    const std::string hundred = "1" + std::string(99, '0');
    TRecordingMessageService messages;
    double value = 0;
    EXPECT_FALSE(ParseNumberField(messages, kCaption, hundred, value));
    EXPECT_EQ(value, 1e99);
    EXPECT_FALSE(ParseNumberField(messages, kCaption, "1+" + hundred, value));
    EXPECT_TRUE(messages.Messages().empty());

    // Any character after a number of 100 characters, an operator too.
    for (const std::string& longer : {hundred + "0", hundred + "a", hundred + "+1"}) {
        messages.Clear();
        EXPECT_TRUE(ParseNumberField(messages, kCaption, longer, value)) << longer;
        ASSERT_EQ(messages.Messages().size(), 2u);
        EXPECT_EQ(messages.Messages()[0].caption, " ");
        EXPECT_EQ(messages.Messages()[0].text, "Выражение (" + longer + ") слишком длинное ");
        EXPECT_EQ(messages.Messages()[1].text, ConversionText(longer));
    }
}

// 5000 groups of "+1*2/2" each add 1, so 15001 operands evaluate to 5001.
TEST(EvalExpression, TakesAnyNumberOfOperands)
{
    std::string sum = "1";
    for (int i = 0; i < 5000; ++i) {
        sum += "+1*2/2";
    }
    TRecordingMessageService messages;
    // It starts true, so the check shows that EvalExpression clears it on success.
    bool failed = true;
    EXPECT_EQ(EvalExpression(sum, failed, messages), 5001.0);
    EXPECT_FALSE(failed);
}

}  // namespace
}  // namespace dorvant
