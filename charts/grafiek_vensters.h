// What a change announced by another window comes to on the two chart windows while
// they are open: the line window rebuilds its graph for the year of the transaction
// list's year box, the pie window refills its month list (which redraws the pie). The
// chart windows implement these; the charts' connection to the main window's changes
// (qf_grafiek_koppelingen.h) tests the window's open flag first.

#pragma once

namespace qz {

class Lijngrafiek_venster {
  public:
    virtual ~Lijngrafiek_venster() = default;
    virtual void Refresh_grafiek_Line() = 0;
};

class Taartgrafiek_venster {
  public:
    virtual ~Taartgrafiek_venster() = default;
    virtual void Maak_Maanden() = 0;
};

}  // namespace qz
