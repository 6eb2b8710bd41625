#pragma once

#include "kq_common_qssdialog.h"

#include <QString>

class QLabel;
class QPushButton;

// The notice of a mandatory update: "立即更新" accepts; "退出" and the close button emit sigExit
// (the client ends) and reject. Run modally by the settings controller.
class KQ_Setting_WForceVersionUpdate : public KQ_Common_QssDialog
{
    Q_OBJECT
public:
    explicit KQ_Setting_WForceVersionUpdate(QWidget* parent = nullptr);
    ~KQ_Setting_WForceVersionUpdate() override;

    void setUpdateNotes(const QString& notes);
    void setVersion(const QString& version);

signals:
    void sigExit();

public slots:
    void slotToUpdate();
    void linkActivated(QString link);
    void slotExit();

private:
    void initUi();

    QString m_notes;
    QString m_version;
    QPushButton* m_closeBtn;
    QLabel* m_title;
    QLabel* m_tips;
    QLabel* m_aboutLabel;
    QPushButton* m_updateBtn;
    QPushButton* m_exitBtn;
};
