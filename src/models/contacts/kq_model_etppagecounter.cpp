/*
 * Adds up the directory answers to tell the next page and the end.
 */
#include "kq_model_etppagecounter.h"

void KQ_Model_EtpPageCounter::reset()
{
    *this = KQ_Model_EtpPageCounter();
}

void KQ_Model_EtpPageCounter::takeAnswer(int total, int persons)
{
    m_total = total;
    ++m_pages;
    m_delivered += persons;
    if (persons < PageSize)
        m_shortPage = true;
}

bool KQ_Model_EtpPageCounter::allLoaded() const
{
    // With 100 reported, pages of 40 and 15 persons end the paging at 55 through the short page.
    // Also true after reset(), as 0 >= 0.
    return m_delivered >= m_total || m_shortPage;
}

int KQ_Model_EtpPageCounter::nextPage() const
{
    return m_pages + 1;
}
