// The emoticon list file and the measuring of chat text: any bytes as the list, any text as a
// message (emoticon codes, image tags, a style suffix after its marker) measured for a bubble of
// any width, wrapped, and escaped and unescaped for the text view.

#include "kq_common_faceexpressdictionary.h"
#include "kq_common_functions.h"
#include "kq_fuzzsupport.h"

#include <QApplication>

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    KqFuzz::startApp<QApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString list = KqFuzz::scratchDir("emoticons") + QStringLiteral("/face.txt");
    FuzzedDataProvider in(data, size);
    const int width = in.ConsumeIntegralInRange<int>(-10, 2000);
    KqFuzz::writeFile(list, QByteArray::fromStdString(in.ConsumeRandomLengthString(600)));
    QString message = QString::fromUtf8(in.ConsumeRemainingBytesAsString());

    KQ_Common_FaceExpressDictionary dictionary(list, nullptr);
    dictionary.loadDictionary();
    for (const QString& code : dictionary.codes())
        KqFuzz::require(!dictionary.imageForCode(code).isEmpty());

    QSize bubble;
    QColor color;
    QFont font;
    dictionary.calcMessageSize(message, width, &bubble, &color, &font);
    KqFuzz::require(bubble.width() >= 0 && bubble.height() >= 0);
    dictionary.textSize(message);
    dictionary.wrapText(message, width);
    QString stripped = message;
    KqFuzz::require(dictionary.countEmoticons(stripped) >= 0);
    htmlUnescape(htmlEscape(message));
    htmlUnescape(message);
    return 0;
}
