#pragma once

// A check of the built program by its own import: when the environment variables
// QZ_IMPORT_ROOKTEST (a report file) and QZ_IMPORT_BANKBESTAND (a bank file) are set,
// the program, once started with a data file, opens the import window, takes the bank
// file as the browse button would and presses Import with the default filter. Every
// message box is answered as a user would (OK, and No to a question) and written to
// the report with the number of transactions; the file is then saved and the program
// closes through the normal close. Without the variables nothing happens.

namespace qz {

class QF_Core;

void start_import_rooktest_als_gevraagd(QF_Core& core);

}  // namespace qz
