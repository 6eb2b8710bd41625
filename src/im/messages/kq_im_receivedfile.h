#pragma once

#include <QCoreApplication>
#include <QSharedPointer>
#include <QString>

#include <functional>
#include <optional>

class KQ_Model_ImFileOfferLife;
class QWidget;

// Local paths made from names other people offer (files, pictures, business cards): the one
// place where such a name becomes a path. Only the plain file-name part of an offered name is
// used, without control characters; a name that could still leave the folder (empty, ".", "..")
// is replaced by a generated one; and every path is checked to lie inside its folder (links
// resolved) before anything is written, deleted or converted there.
class KQ_IM_ReceivedFile
{
    Q_DECLARE_TR_FUNCTIONS(KQ_IM_ReceivedFile)

public:
    // A plain file name: not empty nor blank, not "." or "..", without "/", "\" or a control
    // character.
    static bool isSafeName(const QString& name);
    // The name an offered file is stored under: the part of the offered name after its last "/"
    // or "\", without control characters nor bidirectional controls and cut to what the file
    // system takes, with room for a number (KQ_Platform_FileName::storedName); a generated one
    // ("received-" and the current time to the millisecond) when nothing plain is left.
    static QString safeName(const QString& offered);
    // What the user is told when a file of size bytes could not be written to path: "接收失败",
    // followed by the reason where one can be seen, as a write there judges it
    // (KQ_Platform_ChosenFile::judge): the name longer than the file system takes, the folder
    // missing, the name another user's (their link or their file there, their file through the
    // user's own link, or a folder reached through their link), something at the name that is no
    // file, the folder not writable, too little free space.
    static QString failureText(const QString& path, qint64 size);
    // The file a receipt offers to open: the path the user chose (native separators) while it
    // leads to the file the service wrote, else the service's own path (written). A name the
    // file did not get is never offered.
    static QString receivedPath(const QString& chosen, const QString& written);
    // Whether the file at path is still the one the client saved for the user (a plain file of
    // the user's, reached through no link of another user's); else the user is told "文件不存在"
    // (borderWidth, OK only) and nothing is opened. The message comes in the caller's words.
    static bool stillThere(const QString& path, const QString& missingText);
    // Why the name at path could not take a file, as the user is told; "" when it could.
    static QString nameTakenText(const QString& path);
    // Whether path lies inside folder once both are resolved (links followed; a path that does
    // not exist yet is resolved through its folder). False when either folder does not exist.
    static bool isInside(const QString& path, const QString& folder);
    // folder + "/" + safeName(offered) when it lies inside folder (the folder, the settings' for
    // received files, is made when missing: KQ_Platform_PrivateFiles::makeDir); "" otherwise.
    static QString pathIn(const QString& folder, const QString& offered);
    // The folder the settings give for received files; "" without the settings model.
    static QString folderForFiles();

    // The first free name in folder made from name by numbering: "(k)" before the last "."
    // (a.txt -> a(1).txt, report.final.pdf -> report.final(1).pdf), or after a name without one
    // (README -> README(1)).
    static QString numberedName(const QString& folder, const QString& name);
    // The name under which an offered file is accepted into folder. A name taken there by a
    // plain file of the user's own inside the folder asks whether to overwrite: 覆盖 keeps the
    // name, the old file staying until the new one has arrived whole; 保留两个 numbers it; a
    // question closed without an answer (its window or the client going, the offer ending) gives
    // "": nothing is to be taken. Anything else at the name (a link, a folder, another user's
    // file) is numbered without asking. The name is made safe first. Nothing is removed here.
    // The question holds the window of asking alone (see askOverwrite); given the offer's life,
    // it closes unanswered as the offer ends (its time run out, refused as its chat went). The
    // life is held while asking: the window that asked, its only other holder, may go meanwhile.
    static QString acceptName(const QString& folder, const QString& offered, QWidget* asking = nullptr,
                              QSharedPointer<const KQ_Model_ImFileOfferLife> offer = {});

    // The overwrite question ("接收文件存在是否覆盖" in the client's question box, titled "文件提示框";
    // 覆盖 overwrites: true, 保留两个 keeps both: false; closed without either: no answer); tests
    // replace it.
    using OverwriteQuestion = std::function<std::optional<bool>()>;
    static void setOverwriteQuestion(OverwriteQuestion question);
    // Asked for the window of asking, the question holds that window alone: a call that comes
    // meanwhile can be answered. No answer when it closed otherwise than by its two buttons (its
    // close button, Escape, that window closing, the client ending).
    static std::optional<bool> askOverwrite(QWidget* asking = nullptr);
    // Where a question stands whose window of asking is narrower than it (a notice): beside that
    // window, their bottoms level, inside the screen, rather than over it, where it would hide
    // the name the question is about. A wider window keeps the question on its centre.
    static void placeBeside(QWidget* question, const QWidget* window);

    // The save-file dialog, holding only the window of asking when given (else the whole
    // client); tests replace it. "" when cancelled.
    using SaveDialog = std::function<QString(const QString& caption, const QString& start, const QString& filter)>;
    static void setSaveDialog(SaveDialog dialog);
    static QString askSaveFileName(const QString& caption, const QString& start, const QString& filter,
                                   QWidget* asking = nullptr);

    // Asks where to save an offered file ("另存为"): the dialog starts in the last folder the user
    // chose (else the received-files folder) with the offered name made safe. The chosen folder
    // is kept for the next dialog; a file already at the chosen path, which the dialog has asked
    // about, stays until the new one has arrived whole. "" when cancelled. The dialog holds the
    // window of asking (the notice or the chat that offers the file) alone: a call that comes
    // meanwhile can be answered. Given the offer's life, the dialog (and its question whether to
    // replace a file) closes unanswered as the offer ends: "". The life is held while asking.
    static QString askSaveAs(const QString& offered, QWidget* asking = nullptr,
                             QSharedPointer<const KQ_Model_ImFileOfferLife> offer = {});

    // Shows the file selected in the desktop's file manager, through the platform stand-in (no
    // command line, no wait on the GUI thread).
    static void showInFolder(const QString& path);
};

// Re-encodes a received card file from UTF-8 to the local 8-bit encoding, replacing it at once
// (never a moment without the file, no temporary left). Where that encoding is UTF-8, as here,
// nothing needs doing and the file stays byte for byte: true. False, the file untouched, when it
// cannot be read or written, is empty, or is not valid UTF-8 (a file converted already).
bool convertUtf8ToLocal(QString path);
// The same towards a named encoding ("GB18030", ...); false for an unknown one.
bool convertUtf8ToEncoding(const QString& path, const QString& encoding);
