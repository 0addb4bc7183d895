#pragma once

// A check of the built program by its own test run: when the environment variable
// QZ_ROOKTEST names a file, the program, once started, writes what the transaction
// list shows, picks the last year of its year box as the user would, writes again and
// closes through the normal close. Without the variable nothing happens.

#include "app/qf_core.h"

namespace qz {

void start_rooktest_als_gevraagd(QF_Core& core);

}  // namespace qz
