// What the file commands show and read without the toolkit: captions, the open box's text, reading a file whole.
#include <fstream>

#include <gtest/gtest.h>

#include "app/core/project_file.h"
#include "model/model_file.h"
#include "support/scratch_folder.h"

namespace dorvant {
namespace {

TEST(ProjectFileTest, Captions)
{
    EXPECT_EQ(ProjectCaption("пролёт 12"), "Расчет Dorvant - пролёт 12");
    EXPECT_STREQ(kNewProjectCaption, "Расчет Dorvant - [Новый проект]");
    EXPECT_EQ(OpenErrorText("/a/b.zlvQ", "Ошибка в файле модели, строка 4 (end_beam): ..."),
              "/a/b.zlvQ\nОшибка в файле модели, строка 4 (end_beam): ...");
    EXPECT_EQ(OpenErrorText("/a/нет.zlvQ", "Не удалось открыть файл модели /a/нет.zlvQ."),
              "Не удалось открыть файл модели /a/нет.zlvQ.");
}

TEST(ProjectFileTest, ReadsAWholeFileAndRefusesWhatIsNotOne)
{
    TScratchFolder scratch;
    TModelRecords records;
    records.main.span = 12000;
    records.studs.stud_index = 3;
    const auto file = scratch.Path() / "модель.zlvQ";
    WriteModelFile(file, records);
    EXPECT_EQ(ReadProjectFile(file), records);

    const auto line_of_failure = [](const std::filesystem::path& path) {
        try {
            ReadProjectFile(path);
        } catch (const TModelFileError& error) {
            return error.line();
        }
        ADD_FAILURE() << path << " was read";
        return -1;
    };
    EXPECT_EQ(line_of_failure(scratch.Path() / "нет.zlvQ"), 0);
    EXPECT_EQ(line_of_failure(scratch.Path()), 0);
    try {
        ReadProjectFile(scratch.Path());
    } catch (const TModelFileError& error) {
        EXPECT_NE(std::string(error.what()).find("папка"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace dorvant
