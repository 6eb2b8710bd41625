#pragma once

#include <QByteArray>
#include <QString>

// Where a received file, picture, voice clip or card is written. The name offered by the peer is
// outside text: only its file-name part is used, stored as KQ_Platform_FileName::storedName makes
// it (no control characters nor bidirectional controls, cut to what the file system and a safe
// write take), a name that could still leave the folder (empty, ".", "..") is replaced by a
// generated one, and the canonical result must lie inside the receive folder before anything is
// written.
class XS_LocalReceivePath
{
public:
    // Folder for a save path without a folder: <data directory>/recv.
    static QString defaultFolder();

    // What becomes of the name when something stands there that a new file does not simply
    // replace (a link, a folder, a pipe).
    enum class AtTheName {
        // Another name is taken, fallbackName: for what the client names itself (a picture, a
        // clip, a card arriving).
        Fallback,
        // The name is the user's choice, the file's or none, in a folder that must be there: a
        // link of the user's own is written through (the file it leads to replaced whole, the
        // link staying); anything else (another user's link or file, a folder, a pipe, links that
        // loop) makes it fail, never another name (KQ_Platform_ChosenFile::judge).
        Chosen,
    };

    // The file to write for a client's savePath (the client's receive folder + "/" + the offered
    // name, or a path of the user's choice). When savePath ends with the raw offered name, the
    // folder is what comes before it; otherwise the folder of savePath, reached through no link
    // of another user's. fallbackName (itself safe) replaces a name that is not safe. "" when the
    // folder is not there (made first for Fallback), the result would leave it, or the name cannot
    // be written (atTheName).
    static QString target(const QString& savePath, const QString& offeredName, const QString& fallbackName,
                          AtTheName atTheName = AtTheName::Fallback);

    // One plain file name: not empty nor blank, not "." or "..", no separator and no control
    // character.
    static bool isSafeName(const QString& name);
    // The file-name part of an offered name ("../x" -> "x", "C:\\a\\b" -> "b").
    static QString namePart(const QString& offeredName);

    // The folder the client keeps received files in unless the user chose another.
    static QString receivedFilesFolder(const QString& dataDir);
    // A free path in receivedFilesFolder() of the backend's data directory for the offered name:
    // numbered "(n)" before the suffix when the name is taken, so that no file there is ever
    // replaced; fallbackName replaces a name that is not safe. "" when the folder cannot be made.
    static QString newReceivedFile(const QString& offeredName, const QString& fallbackName);
    // The same in the given folder (for callers that run before the backend knows its data
    // directory).
    static QString newReceivedFile(const QString& folder, const QString& offeredName, const QString& fallbackName);

    // Writes data to path (created or replaced; through a link only of the user's own, the link
    // staying) through KQ_Platform_ChosenFile, which looks the folder and the name up anew: a write
    // that fails (a full disk, a name the last step cannot take) leaves what was there and no part
    // of the new file, under no name. false on failure.
    static bool write(const QString& path, const QByteArray& data);
};
