#pragma once

#include "kq_common_mvdfactory.h"
#include "kq_common_witemlistview.h"

// The list of the search results: one row widget per row, made by the search factory as the row
// comes into view (thousands of directory rows stay cheap). Half of the scroll range and its end
// are reported while directory rows are shown (the panel then asks for the next page); Up, Down
// and Enter move through the rows and open the current one.
class KQ_Search_WSearchView : public KQ_Common_WItemListView
{
    Q_OBJECT
public:
    explicit KQ_Search_WSearchView(QWidget* parent = nullptr);
    ~KQ_Search_WSearchView() override;

    static constexpr int RowHeight = 54;

    // Makes row n current and selected; nothing for a row that does not exist.
    void selectRowAt(int row);

signals:
    void sigEtpSearchIsBottom();
    void sigEtpSearchIsHalf();

public slots:
    void slotScrollBarIsChanged(int value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

protected slots:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    bool showsDirectoryRows() const;
};
