// Base64 text of pictures: strict decoding of any text; what decodes
// encodes back to the same bytes, and decoded bytes are read as a picture.
#include "support/FuzzInput.h"

#include "core/Base64.h"

#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = fuzzinput::Bytes(data, size);
    bool ok = false;
    const QByteArray bytes = Base64Decode(text, &ok);
    if (ok) {
        bool again = false;
        fuzzinput::Require(Base64Decode(Base64Encode(bytes), &again) == bytes && again, "decoded bytes encode back");
    }
    QImage image;
    (void)velmarond::Base64ToImage(text, image);
    // The raw bytes as the picture itself, as the image store reads a file.
    (void)velmarond::Base64ToImage(Base64Encode(text), image);
    return 0;
}
