#pragma once
// A fixed-size picture: the handlers draw into its image through the canvas; painting only copies the image.
#include <QImage>
#include <QWidget>

namespace dorvant {

class TPictureView final : public QWidget {
    Q_OBJECT
public:
    TPictureView(int width, int height, QWidget* parent = nullptr);

    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }
    // White all over, then shown again.
    void Clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

}  // namespace dorvant
