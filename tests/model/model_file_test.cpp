/*
 * Checks the text model file. ModelFileText turns TModelRecords into 69 newline-ended values in a
 * fixed record order, ReadModelFile reads them back from a stream or a path, and WriteModelFile
 * puts them on disk. The tests compare the default records with the literal default lines and
 * round-trip records whose every field is changed. They also feed files that are cut short or hold
 * one bad value, expecting a TModelFileError that names the 1-based line and leaves the caller's
 * records untouched. The disk tests run in a scratch folder and check that a failed write keeps
 * the earlier file and leaves no temporary.
 */
#include "model/model_file.h"

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace dorvant {
namespace {

const std::vector<std::string> kDefaultLines = {
    // main record
    "17885", "5100", "5100", "0", "0", "0", "0.5", "2", "4", "1.05", "1.2", "1.1", "1.3", "1.2", "1.3", "1", "1", "1",
    "1.25", "1", "0", "0", "0", "500", "0", "4", "95", "0", "0", "90", "0",
    // steel section
    "500", "24", "300", "12", "1200", "12", "0", "46", "0",
    // concrete
    "4", "2500", "2.3", "1.3", "1.5", "0.0016",
    // rebar
    "0", "210000", "1.15", "6", "100", "15", "15",
    // studs
    "54", "350", "1.3", "200", "1", "0", "250", "0", "0",
    // steel
    "0", "6", "206000", "79200", "0.3", "7850", "1.025"};

// Ends every line with end, the last line included, so the joined default lines match the writer's
// output, which ends in a newline. Passing blanks instead tests that the reader splits on any
// whitespace.
std::string Join(const std::vector<std::string>& lines, const std::string& end = "\n")
{
    std::string text;
    for (const auto& line : lines) {
        text += line + end;
    }
    return text;
}

// Uses the stream overload of ReadModelFile, so no file is touched and errors reach the caller as
// TModelFileError.
TModelRecords ReadText(const std::string& text)
{
    std::istringstream in(text);
    return ReadModelFile(in);
}

// Records with every field away from its default, with values that need more than six digits.
TModelRecords Unusual()
{
    TModelRecords r;
    r.main = {17885.25, 3000.5, 0.1234567, true, 3, 0.15, 0.75, 2.25, 4.125, 1.1, 1.3, 1.15, 1.4, 1.25, 1.35,
              0.95, 0.9, 0.85, 1.0, 0.35, 4, 3, 0, 123.456789, 1, 58, 110.5, true, true, 120, 12.5e6};
    r.steel_section = {410.5, 25.4, 310.25, 14.2, 1190.75, 11.6, 1, 36, 1};
    r.concrete = {11, 2450.5, 2.1, 1.35, 1.55, 0.00001};
    r.rebar = {5, 200000, 1.2, 12.5, 150.25, 20.5, 25.75};
    r.studs = {78, 355.5, 1.25, 175.5, 0, true, 333.333, 1, true};
    r.steel = {1, 7, 210000, 81000, 0.29, 7850.5, 1.0456789};
    return r;
}

TEST(ModelFile, DefaultRecordsGiveTheSixtyNineLines)
{
    const std::string text = ModelFileText(TModelRecords{});
    EXPECT_EQ(text, Join(kDefaultLines));
    EXPECT_EQ(kDefaultLines.size(), 69u);
    EXPECT_EQ(ReadText(text), TModelRecords{});
}

TEST(ModelFile, NumbersKeepEveryDigitAndThePlainLayout)
{
    struct Case {
        double value;
        const char* line;
    };
    // Each case needs the shortest text that reads back to the same double. Integers lose their
    // decimal point, 12.5e6 and 0.00001 take exponent form, and 0.1234567 keeps all seven digits
    // that a six-digit default would cut.
    const Case cases[] = {{0.1234567, "0.1234567"}, {12.5e6, "1.25e+07"}, {0.0016, "0.0016"}, {0.00001, "1e-05"},
                          {2.0, "2"},               {17885.25, "17885.25"}, {-7.5, "-7.5"}};
    for (const auto& c : cases) {
        TModelRecords records;
        records.main.span = c.value;
        const std::string text = ModelFileText(records);
        // Span is the first field of the main record, so the first line of the text is its value.
        EXPECT_EQ(text.substr(0, text.find('\n')), c.line);
        EXPECT_EQ(ReadText(text).main.span, c.value) << c.line;
    }
}

TEST(ModelFile, EveryRecordRoundTrips)
{
    const TModelRecords records = Unusual();
    const std::string text = ModelFileText(records);
    // 69 newlines mean one value per line with no trailing blank line, and the missing carriage
    // return means the writer uses bare newlines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 69);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(ReadText(text), records);
}

TEST(ModelFile, BlankSeparatedAndCrlfFilesRead)
{
    EXPECT_EQ(ReadText(Join(kDefaultLines, "\r\n")), TModelRecords{});
    // Blanks and tabs in place of newlines still read, so values are separated by any whitespace
    // rather than by line.
    EXPECT_EQ(ReadText(Join(kDefaultLines, " \t ")), TModelRecords{});
    // Values after the 69th are not part of the model.
    EXPECT_EQ(ReadText(Join(kDefaultLines) + "garbage\n"), TModelRecords{});
}

struct Malformed {
    const char* what;
    int line;         // 1-based line to change; 0: cut the file before `cut` lines
    const char* value;
    // The line the error must report; for a cut file it is the first missing line, cut + 1, so
    // cutting at 31 reports 32.
    int expected_line;
    int cut = 0;
};

TEST(ModelFile, MalformedFilesAreRefusedWholeWithTheLine)
{
    // Each case breaks one value so that each range check of the reader is reached on its own
    // line. For example, props refuses 4, -1 and 1.5, while 0 (default) and 3 (in Unusual) read.
    const Malformed cases[] = {
        {"empty file", 0, "", 1, 0},
        {"only the main record", 0, "", 32, 31},
        {"ends inside the steel record", 0, "", 68, 67},
        {"span is text", 1, "abc", 1},
        {"span with a comma", 1, "17885,5", 1},
        {"span overflows", 1, "1e999", 1},
        {"span not a number", 1, "nan", 1},
        {"span infinite", 1, "inf", 1},
        {"end_beam flag 2", 4, "2", 4},
        {"props 4", 5, "4", 5},
        {"props -1", 5, "-1", 5},
        {"props 1.5", 5, "1.5", 5},
        {"impact 5", 21, "5", 21},
        {"diagram 4", 22, "4", 22},
        {"code 2", 23, "2", 23},
        {"slab type 2", 25, "2", 25},
        {"decking 59", 26, "59", 26},
        {"wider flange flag", 28, "true", 28},
        {"page 2", 38, "2", 38},
        {"profile 49 in series 0", 39, "49", 39},
        {"series 6", 40, "6", 40},
        {"concrete grade 12 under SP 266", 41, "12", 41},
        {"concrete grade -1", 41, "-1", 41},
        {"rebar class 6", 47, "6", 47},
        {"stud 79", 54, "79", 54},
        {"studs per row 2", 58, "2", 58},
        {"rib flag 5", 59, "5", 59},
        {"steel standard 2", 63, "2", 63},
        {"steel grade 8", 64, "8", 64},
        {"gamma_m blank-padded text", 69, "1.0x", 69},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = kDefaultLines;
        if (c.line > 0) {
            // Lines are 1-based in the cases and in the error, hence the minus one.
            lines[static_cast<std::size_t>(c.line - 1)] = c.value;
        } else {
            lines.resize(static_cast<std::size_t>(c.cut));
        }
        // The assignment runs only if ReadText returns, so a throw leaves held equal to before. A
        // file that reads by mistake replaces held and also fails the check below.
        TModelRecords held = Unusual();
        const TModelRecords before = held;
        try {
            held = ReadText(Join(lines));
            ADD_FAILURE() << c.what << ": read";
        } catch (const TModelFileError& error) {
            EXPECT_EQ(error.line(), c.expected_line) << c.what << ": " << error.what();
            // The message itself must carry the same line number in the reader's wording, not just
            // the value of line().
            EXPECT_NE(std::string(error.what()).find("строка " + std::to_string(c.expected_line)), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(held, before) << c.what;
    }
}

TEST(ModelFile, CodeDecidesTheConcreteListAndTheSlab)
{
    std::vector<std::string> lines = kDefaultLines;
    // lines[22] is the 23rd value, the code, and lines[40] is the 41st, the 0-based concrete grade
    // index: SP 35 takes 0 to 10, SP 266 takes 0 to 11.
    lines[22] = "1";  // SP 35
    lines[40] = "10";
    EXPECT_EQ(ReadText(Join(lines)).concrete.grade_index, 10u);
    lines[40] = "11";  // SP 35 lists 11 grades
    EXPECT_THROW(ReadText(Join(lines)), TModelFileError);
    lines[22] = "0";  // SP 266 lists 12
    EXPECT_EQ(ReadText(Join(lines)).concrete.grade_index, 11u);

    lines = kDefaultLines;
    lines[22] = "1";
    lines[24] = "1";  // slab on decking under SP 35
    try {
        ReadText(Join(lines));
        ADD_FAILURE() << "slab on decking read under SP 35";
    } catch (const TModelFileError& error) {
        EXPECT_EQ(error.line(), 25);
    }
}

TEST(ModelFile, RecordReaderLeavesItsRecordAsItWasOnAFault)
{
    TMainCntrlsState state = Unusual().main;
    const TMainCntrlsState before = state;
    std::istringstream in("1000\n2000\n3000\n2\n");
    TModelTextReader reader(in);
    EXPECT_THROW(ReadMainCntrlsState(state, reader), TModelFileError);
    EXPECT_EQ(state, before);
}

class ModelFileOnDisk : public ::testing::Test {
protected:
    // Binary mode keeps the bytes as written, so no newline translation can hide a carriage return
    // from the comparison.
    static std::string Slurp(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // File names only, in directory order, so a test can compare them with the expected names or
    // count them to find a leftover temporary.
    std::vector<std::filesystem::path> Entries() const
    {
        std::vector<std::filesystem::path> entries;
        for (const auto& entry : std::filesystem::directory_iterator(directory_)) {
            entries.push_back(entry.path().filename());
        }
        return entries;
    }

    TScratchFolder scratch_;
    // Members are initialised in declaration order, so scratch_ exists before directory_ is bound
    // to its path.
    const std::filesystem::path& directory_ = scratch_.Path();
};

TEST_F(ModelFileOnDisk, WritesReplacesAndReadsBack)
{
    // A Cyrillic name checks that non-ASCII paths are written and read.
    const auto path = directory_ / "балка.zlvQ";
    WriteModelFile(path, TModelRecords{});
    EXPECT_EQ(Slurp(path), Join(kDefaultLines));
    // Writing over an existing file replaces it: the read gives the new records, not the defaults.
    WriteModelFile(path, Unusual());
    EXPECT_EQ(ReadModelFile(path), Unusual());
    EXPECT_EQ(Entries(), std::vector<std::filesystem::path>{path.filename()});  // no temporary left behind
}

TEST_F(ModelFileOnDisk, AFailedWriteKeepsTheEarlierFile)
{
    const auto path = directory_ / "beam.zlvQ";
    WriteModelFile(path, TModelRecords{});

    TModelRecords broken;
    // A NaN span cannot be written; the write throws and the earlier file keeps its default bytes.
    broken.main.span = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(WriteModelFile(path, broken), TModelFileError);
    EXPECT_EQ(Slurp(path), Join(kDefaultLines));

    // The target is a folder: the rename fails, the temporary goes.
    const auto folder = directory_ / "folder.zlvQ";
    // The subfolder makes folder.zlvQ non-empty, so putting the file in its place fails and the
    // folder keeps its content. Two entries remain, beam.zlvQ and the folder, so the temporary was
    // removed.
    std::filesystem::create_directories(folder / "x");
    EXPECT_THROW(WriteModelFile(folder, TModelRecords{}), TModelFileError);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "x"));
    EXPECT_EQ(Entries().size(), 2u);

    // A missing parent folder is not created: the write throws.
    EXPECT_THROW(WriteModelFile(directory_ / "missing" / "beam.zlvQ", TModelRecords{}), TModelFileError);
}

// A file that cannot be opened is named with the reason: a missing one (or one under a missing folder) in words, any
// other reason as the system gives it.
TEST_F(ModelFileOnDisk, AFileThatCannotBeOpenedIsNamedWithTheReason)
{
    // Returns the error text, or "read" when no error comes, so an unexpected success shows in the
    // comparison.
    const auto message = [](const std::filesystem::path& path) -> std::string {
        try {
            ReadModelFile(path);
        } catch (const TModelFileError& error) {
            return error.what();
        }
        return "read";
    };
    for (const auto& path : {directory_ / "нет такого.zlvQ", directory_ / "нет папки" / "beam.zlvQ"}) {
        // A missing file and a file under a missing folder give the same worded reason.
        EXPECT_EQ(message(path), "Не удалось открыть файл модели «" + path.string() + "»: файл не найден.");
    }
    // A name longer than the file system takes.
    const auto too_long = directory_ / (std::string(300, 'x') + ".zlvQ");
    // A 300-character name is longer than the file system takes, so opening fails for a reason
    // other than absence, and the message carries the system's text for ENAMETOOLONG.
    EXPECT_EQ(message(too_long), "Не удалось открыть файл модели «" + too_long.string() + "»: " +
                                     std::generic_category().message(ENAMETOOLONG) + ".");
}

}  // namespace
}  // namespace dorvant
