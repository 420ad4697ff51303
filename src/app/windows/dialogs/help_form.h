#pragma once
#include <QWidget>
#include <filesystem>

namespace dorvant {

struct TServices;

class THelpForm final : public QWidget {
    Q_OBJECT
public:
    explicit THelpForm(TServices& services);

    // Shows the document at the path (the user manual) in this window, without waiting.
    void Navigate(const std::filesystem::path& path);

private:
    TServices& services_;
};

}  // namespace dorvant
