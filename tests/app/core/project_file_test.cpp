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

// Open, a recent file and closing ask to save exactly when a save would write other records than the project's:
// a display choice alone does not count, a field the save would refuse (nothing to write) does, and so does a
// project whose saved records are not known.
TEST(ProjectFileTest, ChangedSinceTheLastSave)
{
    const TModelRecords saved;
    TModelRecords other_diagram = saved;
    other_diagram.main.impact = 2;
    other_diagram.main.internal_forces_type = 1;
    TModelRecords other_load = saved;
    other_load.main.live_load = 0.006;  // N/mm2
    TModelRecords other_stud = saved;
    other_stud.studs.middle_studs_dist += 1;
    const struct {
        const char* what;
        std::optional<TModelRecords> saved;
        std::optional<TModelRecords> to_save;
        bool changed;
    } cases[] = {
        {"the same records", saved, saved, false},
        {"another diagram only", saved, other_diagram, false},
        {"another load", saved, other_load, true},
        {"another stud spacing", saved, other_stud, true},
        {"a field that a save would refuse", saved, std::nullopt, true},
        {"saved records not known", std::nullopt, saved, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProjectChangedSince(c.saved, c.to_save), c.changed) << c.what;
    }
}

}  // namespace
}  // namespace dorvant
