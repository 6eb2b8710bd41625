/*
 * The field initialisers give a new record its start values, so both stay defaulted.
 */
#include "kq_callinfo.h"

KQ_CallInfo::KQ_CallInfo() = default;

KQ_CallInfo::~KQ_CallInfo() = default;
