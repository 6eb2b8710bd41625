#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;

// One group of the export dialog: a tick box with the group's name.
class KQ_Contact_WLoadItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KQ_Contact_WLoadItemWidget(QString groupName, QWidget* parent = nullptr);
    ~KQ_Contact_WLoadItemWidget() override;

    bool isChecked() const;
    QCheckBox* checkBox() const { return m_checkbox; }

private:
    QString m_groupName;
    QCheckBox* m_checkbox = nullptr;
};
