#pragma once

#include "kq_platform_autostart.h"

// The autostart entry as the XDG Autostart specification has it: a desktop entry named
// "<entry name>.desktop" in $XDG_CONFIG_HOME/autostart, whose Exec= starts the program.
class KQ_Platform_XdgAutoStart : public KQ_Platform_AutoStart
{
public:
    // An empty folder means the user's autostart folder, looked up at each use.
    explicit KQ_Platform_XdgAutoStart(const QString& entryName = QStringLiteral("Calvrenna"),
                                      const QString& folder = QString());

    QString program() const override;
    bool setProgram(const QString& program) override;
    void remove() override;

    // Path of the entry file.
    QString entryPath() const;

    // One program path as the value of Exec=: quoted, with the Desktop Entry escapes applied.
    static QString execValue(const QString& program);
    // The program (the first argument) of an Exec= value; escapes and quoting undone.
    static QString programFromExec(const QString& execValue);

private:
    QString m_entryName;
    QString m_folder;
};
