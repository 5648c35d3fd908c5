#include "ui/jpeg_image.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>

namespace ui {

namespace {

// libjpeg's default error_exit calls exit(); ours jumps back to decodeJpeg.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

[[noreturn]] void errorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

void silentMessage(j_common_ptr) {}

// libjpeg only warns about damaged data (a truncated stream is padded with a
// fake end marker and decodes with a grey bottom). Our pictures are our own,
// so any warning means a damaged file: fail rather than show a broken image.
void failOnWarning(j_common_ptr cinfo, int msgLevel)
{
    if (msgLevel < 0)
        errorExit(cinfo);
}

// Everything that touches libjpeg lives here: no object with a non-trivial
// destructor is created between setjmp and the last libjpeg call, so a
// longjmp skips no destructor. The caller owns the QImage, which is created
// after the header is read but before any call that can jump.
bool readHeader(jpeg_decompress_struct& cinfo, ErrorManager& err, const QByteArray& data)
{
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_calc_output_dimensions(&cinfo);
    return true;
}

bool readPixels(jpeg_decompress_struct& cinfo, ErrorManager& err, uchar* bits, qsizetype bytesPerLine)
{
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_start_decompress(&cinfo);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = bits + static_cast<qsizetype>(cinfo.output_scanline) * bytesPerLine;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace

QImage decodeJpeg(const QByteArray& data)
{
    if (data.isEmpty())
        return {};

    jpeg_decompress_struct cinfo {};
    ErrorManager err {};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = errorExit;
    err.pub.output_message = silentMessage;
    err.pub.emit_message = failOnWarning;

    if (!readHeader(cinfo, err, data))
        return {};

    const auto width = static_cast<int>(cinfo.output_width);
    const auto height = static_cast<int>(cinfo.output_height);
    // A damaged header can claim up to 65500 x 65500; refuse anything past
    // 256 MB of pixels rather than try to allocate it.
    constexpr qint64 maxBytes = qint64(256) * 1024 * 1024;
    if (cinfo.output_components != 3 || width <= 0 || height <= 0
        || qint64(width) * height * 3 > maxBytes) {
        jpeg_destroy_decompress(&cinfo);
        return {};
    }

    QImage image(width, height, QImage::Format_RGB888);
    if (image.isNull()) { // allocation failed (absurd dimensions)
        jpeg_destroy_decompress(&cinfo);
        return {};
    }

    if (!readPixels(cinfo, err, image.bits(), image.bytesPerLine()))
        return {};
    return image;
}

} // namespace ui
