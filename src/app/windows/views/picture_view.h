#pragma once
// A fixed-size picture: the handlers draw into its image through the canvas; painting only copies the image, which
// covers the whole widget (so that nothing behind it is painted when it changes).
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
    // The picture made `width` pixels wide (at least 1), its height kept: a new image, white, and Resized when the
    // width changed, so that its owner draws it anew.
    void SetWidth(int width);

Q_SIGNALS:
    void Resized();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

}  // namespace dorvant
