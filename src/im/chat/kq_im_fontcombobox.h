#pragma once

#include <QComboBox>
#include <QStringList>

class QListView;
class QStringListModel;

// The font panel's combo box: mouse only, a frameless list with the client's scroll bar, its
// items in a string list model it owns.
class KQ_IM_FontComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit KQ_IM_FontComboBox(QWidget* parent = nullptr);
    ~KQ_IM_FontComboBox() override;

    // Every family of the system's font database, in its order.
    void fillFamilies();
    // from, from + 1, ..., to - 1 in decimal.
    void fillSizes(int from, int to);
    void setItems(QStringList items);
    // The first item equal to text becomes current; without one nothing changes.
    void setCurrentText(QString text);

private:
    QListView* m_view = nullptr;
    QStringListModel* m_model = nullptr;
};
