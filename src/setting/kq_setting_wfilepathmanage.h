#pragma once

#include "kq_common_qsswidget.h"

#include <QString>
#include <functional>

class QLineEdit;
class QPushButton;

// One folder of the file page: a read-only path field, a browse button that picks the folder for
// received files, and an open button that shows the folder in the desktop's file manager.
class KQ_Setting_WFilePathManage : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_Setting_WFilePathManage(QWidget* parent = nullptr);
    ~KQ_Setting_WFilePathManage() override;

    // Open-only rows hide their browse button.
    void setOpenOnly(bool openOnly);
    void setPath(QString path);
    QString path() const { return m_path; }

    // The folder dialog (parent, caption, start folder) → the chosen folder, "" when cancelled;
    // tests put their own in its place. An empty function restores the dialog.
    using FolderChooser = std::function<QString(QWidget*, const QString&, const QString&)>;
    static void setFolderChooser(FolderChooser chooser);

signals:
    void sigFileOpen(QString path);
    void sigFilePathModify();

public slots:
    void slotFilePathModify();
    void slotFileOpen();

private:
    QString m_path;
    QLineEdit* m_PathEditAndShow;
    QPushButton* m_filePathModify;
    QPushButton* m_fileOpen;
};
