#include "app/core/project_file.h"

#include <system_error>

#include "app/core/calculation.h"
#include "model/model_file.h"

namespace dorvant {

std::string ProjectCaption(const std::string& project_name)
{
    return "Расчет Dorvant - " + project_name;
}

std::string OpenErrorText(const std::string& path, const std::string& message)
{
    // The reader names the file itself when it could not open it: the path is not said twice.
    if (message.find(path) != std::string::npos) {
        return message;
    }
    return path + "\n" + message;
}

TModelRecords ReadProjectFile(const std::filesystem::path& path)
{
    // A folder opens as a stream that ends at once; say what it is instead of "the file ended on line 1".
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        throw TModelFileError(0, "Не удалось открыть файл модели «" + path.string() + "»: это папка.");
    }
    return ReadModelFile(path);
}

bool ProjectChangedSince(const std::optional<TModelRecords>& saved, const std::optional<TModelRecords>& to_save)
{
    return !saved || !to_save || !SameCalculationInput(*saved, *to_save);
}

}  // namespace dorvant
