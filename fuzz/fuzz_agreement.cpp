// The agreement text (rich text files of the data folder): any bytes parse
// into paragraphs, HTML and plain text.
#include "support/FuzzInput.h"

#include "language/cRtfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray rtf = fuzzinput::Bytes(data, size);
    (void)cRtfReader::Parse(rtf);
    (void)cRtfReader::ToHtml(rtf);
    (void)cRtfReader::ToPlainText(rtf);
    return 0;
}
