#pragma once

// The directory pages of the current keyword as they came in. The tables that page through the
// directory also show rows that are no directory rows (personal contacts, terminals, the typed
// number) and skip persons they list already, so their row count says nothing about the pages
// received: the next page and the end are counted here instead.
class KQ_Model_EtpPageCounter
{
public:
    // Answers of 40 persons make a full page.
    static constexpr int PageSize = 40;

    // A new keyword (a first page): nothing received.
    void reset();
    // A successful answer with the reported total and the number of persons it handed out.
    void takeAnswer(int total, int persons);

    // Every match is in, or a page came back short.
    bool allLoaded() const;
    // The page after the last one received.
    int nextPage() const;
    int total() const { return m_total; }

private:
    int m_total = 0;
    int m_pages = 0;
    int m_delivered = 0;
    bool m_shortPage = false;
};
