// The layers of the source tree call only downward, and only the windows know the toolkit: a file may include the
// headers of its own layer and of the layers below it, never of one above, and nothing outside src/app/windows
// includes a Qt header.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace dorvant {
namespace {

const std::vector<std::string> kLayers = {"platform", "foundations", "sections", "model", "checks", "app/core",
                                          "app/windows"};

int LayerOf(const std::string& relative)
{
    for (int i = static_cast<int>(kLayers.size()) - 1; i >= 0; --i) {
        if (relative.rfind(kLayers[static_cast<std::size_t>(i)] + "/", 0) == 0) {
            return i;
        }
    }
    return -1;
}

// The header named by an #include line, or an empty text for any other line.
std::string IncludedHeader(const std::string& line)
{
    const auto hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line[hash] != '#') {
        return {};
    }
    const auto word = line.find_first_not_of(" \t", hash + 1);
    if (word == std::string::npos || line.compare(word, 7, "include") != 0) {
        return {};
    }
    const auto open = line.find_first_of("<\"", word + 7);
    if (open == std::string::npos) {
        return {};
    }
    const auto close = line.find_first_of(">\"", open + 1);
    return close == std::string::npos ? std::string() : line.substr(open + 1, close - open - 1);
}

TEST(LayersTest, IncludesGoOnlyDownwardAndQtStaysInTheWindows)
{
    const std::filesystem::path root = DORVANT_SOURCE_DIR;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
            continue;
        }
        ++files;
        const std::string relative = std::filesystem::relative(entry.path(), root).generic_string();
        const int layer = LayerOf(relative);
        ASSERT_GE(layer, 0) << relative << " lies in no layer";
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            const std::string header = IncludedHeader(line);
            if (header.empty()) {
                continue;
            }
            const int header_layer = LayerOf(header);
            if (header_layer >= 0) {
                EXPECT_LE(header_layer, layer) << relative << " includes " << header << ", a higher layer";
            }
            const bool toolkit = header.rfind("Q", 0) == 0 || header.rfind("qt", 0) == 0 ||
                                 header.find("/Q") != std::string::npos;
            if (toolkit && header_layer < 0) {
                EXPECT_EQ(layer, LayerOf("app/windows/")) << relative << " includes the toolkit header " << header;
            }
        }
    }
    EXPECT_GT(files, 100);
}

}  // namespace
}  // namespace dorvant
