// Patchwell's smoke-test run, for its tests with the built program. When the environment
// variable QZ_ROOKTEST names a report file, Patchwell carries out the steps listed in the
// file that QZ_ROOKTEST_STAPPEN names (one a line: the step's name, then optionally a
// blank and its argument), each in its own turn of the event loop, and writes what they
// report. Without the variable nothing happens.
//
// Steps:
//   start_na_update 0|1  unticks or ticks "Start Quillory after update"
//   update               presses Update and waits until Update is enabled again and its
//                        message boxes are answered, or the window is gone (at most a
//                        minute); reports "status: " and the status line and "local: "
//                        and the local version
//   exit                 clicks File > Exit, or reports "exit disabled" when the File
//                        menu or its item is disabled
//   sluit                closes the window as its close box does
// Every message box is written to the report as "box: " and its text on one line and is
// answered OK. After the last step the report ends with "end" while the window stays;
// when the window is destroyed the report ends with "closed". An unknown step is reported
// as "unknown step NAME" and ends the run. The run never closes the window itself.

#pragma once

#include "tools/updater/qf_update.h"

namespace qz {

void start_patchwell_rooktest_als_gevraagd(QF_update& venster);

}  // namespace qz
