#pragma once

#include "kq_common_qssdialog.h"

#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;

// The offer of an optional update: the new version, "立即更新" (accepts), "下次再说" and the
// close button (reject), and "不再提醒", which stores at once whether this version is to be
// offered again. Run modally by the settings controller.
class KQ_Setting_WVersionUpdate : public KQ_Common_QssDialog
{
    Q_OBJECT
public:
    explicit KQ_Setting_WVersionUpdate(QWidget* parent = nullptr);
    ~KQ_Setting_WVersionUpdate() override;

    void setUpdateNotes(const QString& notes);
    // Keeps the version cut to its short form and shows it.
    void setVersion(const QString& version);

signals:
    void sigExit();

public slots:
    void slotToUpdate();
    void slotRemindNext();
    void linkActivated(QString link);

private:
    void initUi();

    QString m_notes;
    QString m_version;
    QPushButton* m_closeBtn;
    QLabel* m_title;
    QLabel* m_tips;
    QLabel* m_aboutLabel;
    QPushButton* m_updateBtn;
    QPushButton* m_nextTimeBtn;
    QLabel* m_spilit;
    QCheckBox* m_ignorBtn;
};
