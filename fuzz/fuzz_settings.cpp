// The settings files and their enciphered values: any bytes as a user's file, the machine file
// and the customisation file, read through the settings model's getters; and any text as a
// stored enciphered value and as the settings key. Enciphering then deciphering gives the text
// back (up to a zero character) whenever the key is usable; sealing and opening, always.

#include "kq_common_crypt.h"
#include "kq_common_filesystem.h"
#include "kq_fuzzsupport.h"
#include "kq_model_uisetting.h"

#include <QGuiApplication>

#include <fuzzer/FuzzedDataProvider.h>

namespace {
QString g_data;
QString g_app;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_data = KqFuzz::scratchDir("settings-data");
    g_app = KqFuzz::scratchDir("settings-app");
    qputenv("XDG_DATA_HOME", g_data.toUtf8());
    qputenv("XDG_CONFIG_HOME", g_data.toUtf8());
    qputenv("KQ_APP_DIR", g_app.toUtf8());
    QDir().mkpath(g_app + QStringLiteral("/AppConfig"));
    KqFuzz::startApp<QGuiApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const QString key = QString::fromUtf8(in.ConsumeRandomLengthString(40));
    const QString stored = QString::fromUtf8(in.ConsumeRandomLengthString(200));
    const QByteArray custom = QByteArray::fromStdString(in.ConsumeRandomLengthString(400));
    const QByteArray machine = QByteArray::fromStdString(in.ConsumeRandomLengthString(400));
    const QByteArray user = QByteArray::fromStdString(in.ConsumeRemainingBytesAsString());

    // The cipher alone.
    cryptText(stored, key, 0);
    const QString enciphered = cryptText(stored, key, 1);
    if (isUsableCipherKey(key)) {
        const QString back = cryptText(enciphered, key, 0);
        const qsizetype zero = stored.indexOf(QChar(0));
        KqFuzz::require(back == (zero < 0 ? stored : stored.left(zero)));
    } else {
        KqFuzz::require(enciphered.isNull() || stored.isEmpty());
    }

    // The sealed form: any text opens to nothing or to a text; sealing gives the text back.
    const QByteArray sealKey = key.toUtf8().leftJustified(kSealKeyBytes, 'k', true);
    openSealedText(stored, sealKey);
    KqFuzz::require(openSealedText(sealText(stored, sealKey), sealKey) == stored);

    // The files, read back through the model.
    KqFuzz::writeFile(g_app + QStringLiteral("/AppConfig/kqconfig.ini"), custom);
    const QString dataDir = getAppDataDirPath();
    KqFuzz::writeFile(dataDir + QStringLiteral("/appcfg.ini"), machine);
    QDir().mkpath(dataDir + QStringLiteral("/Userconf/fuzz"));
    KqFuzz::writeFile(dataDir + QStringLiteral("/Userconf/fuzz/user.ini"), user);
    {
        KQ_Model_UISetting model;
        model.setCurrentUser(QStringLiteral("fuzz"));
        model.getSettingsCipherKey();
        model.getLanguageList();
        model.getLanguage();
        model.getWebLanguage();
        model.getPassword();
        model.getAutoReplyText();
        model.getAutoReplyList();
        model.getSignaTureList();
        model.getCustomReplyList();
        model.getMyAvatarPath();
        model.getMyDisplayName();
        model.getSignature();
        model.getUnfoldGroupList();
        model.getNoActionTime();
        model.getFileSavePath();
        model.getVideoGrade();
        model.getVolume(EnVolumeType(0));
        model.getHotKey();
        model.getMainFrameRect();
        model.getAppName();
        model.getTerminalType();
        model.getBorderWidth();
        model.getInServiceInfo();
    }
    return 0;
}
