// Where the record of a transaction-list row stands. A data file made before every bank
// line had an id of its own may hold two transactions with one id (two equal lines of
// one bank file), so a row names its record by its id, by the position the record had
// in its list when the row was made, and by what the row shows (Rijsoort): lst_mutaties
// for a transaction's row, lst_split for a split part's, whatever the id reads as (a
// file from elsewhere may hold a transaction "spl-90"). Deleting, editing, categorising
// and splitting a row act on that record and on no other; a file with one id twice
// stays as it is until the user changes one of them.

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/qf_data.h"

namespace qz {

// The id of a record (field 11) as a view into it; "" when it has fewer fields.
std::string_view eigen_id_van(std::string_view record);

// Where a record stands: its list (the split parts' or the transactions') and its index.
struct Recordplek {
    bool deel = false;
    std::size_t index = 0;
};

// A row of the list: its id, where its record stood and what the row shows, which names
// the list its record stands in.
struct Record_keuze {
    std::string id;
    std::optional<std::size_t> positie;
    Rijsoort soort = Rijsoort::Transactie;
};

// The record that a row shows, in the list its kind names whatever its id reads as: the
// one at positie where it carries the id as its own (field 11), else the last record of
// that list that carries it. Nothing for a remainder row or when no such record is there.
std::optional<Recordplek> Zoek_eigen_record(const QF_Data& data, const Record_keuze& rij);
// The same for the transaction of this id (a split part's transaction, a transaction's
// own row): its index in lst_mutaties.
std::optional<std::size_t> Zoek_transactie(const QF_Data& data, std::string_view id,
                                           std::optional<std::size_t> positie);

// What an edit changed in the record lists, for the list's rows to follow in place:
// transactions taken out (positions before the change, with their records as they
// were), split parts taken out (the same), a transaction put in (its position after),
// and transactions that stayed where they were whose rows are made again (a part of
// theirs changed; positions before, which are those after).
struct Lijstwijziging {
    struct Weg {
        std::size_t positie;
        std::string record;
    };
    std::vector<Weg> weg;
    std::vector<Weg> weg_delen;
    std::optional<std::size_t> erbij;
    std::vector<std::size_t> opnieuw;
};

// Removes the record of each row (Zoek_eigen_record): a transaction with its split
// parts (unless another transaction that stays carries its id, whose parts they are as
// well), a split part alone. Remainder rows, and rows whose record is not there, remove
// nothing. Gives the number of records removed.
// volg, when given, is a row that follows the change: its position moves with its
// record, and it is emptied when its record went. wijziging, when given, is told what
// went (weg and weg_delen).
std::size_t Verwijder_records(QF_Data& data, const std::vector<Record_keuze>& rijen,
                              Record_keuze* volg = nullptr, Lijstwijziging* wijziging = nullptr);

// How many transactions carry the id as their own.
std::size_t Aantal_met_id(const QF_Data& data, std::string_view id);

// The transaction at positie keeps its id while no other transaction carries it; else
// it is given the first id of a repeat of its id (app/herhaling.h) that no record
// holds, and nothing else of it changes. Gives the id it has afterwards ("" for a
// position past the end).
std::string Eigen_id_van_transactie(QF_Data& data, std::size_t positie);

}  // namespace qz
