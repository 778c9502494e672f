// The Jet database read through the mdbtools library.
#include <glib.h>
#include <mdbtools.h>

#include <cstring>

#include "desktop/failure.h"
#include "orvi/jet.h"

namespace orvi {

namespace kd = kvn::desktop;

namespace {

// Owns the library handle and closes it at the end. The catalog must have been read into the
// handle before construction, since tables() only walks what is already there.
class MdbDatabase : public JetDatabase {
 public:
  explicit MdbDatabase(MdbHandle* mdb) : mdb_(mdb) {}
  ~MdbDatabase() override { mdb_close(mdb_); }

  std::vector<std::string> tableNames() override {
    std::vector<std::string> names;
    for (MdbCatalogEntry* e : tables()) names.emplace_back(e->object_name);
    return names;
  }

  std::vector<JetField> columns(const std::string& table) override {
    Table t(open(table));
    std::vector<JetField> fields;
    for (unsigned i = 0; i < t.def->num_cols; ++i) {
      auto* col = static_cast<MdbColumn*>(g_ptr_array_index(t.def->columns, i));
      fields.push_back({col->name, col->col_type, true, {}});
    }
    return fields;
  }

  std::vector<JetField> firstRecord(const std::string& table) override {
    Table t(open(table));
    unsigned n = t.def->num_cols;
    // mdb_bind_column keeps the addresses of these buffers and lengths, and mdb_fetch_row fills
    // them later. Both vectors therefore have their final size before the first bind and must not
    // grow until the row is read.
    std::vector<std::vector<char>> values(n, std::vector<char>(MDB_BIND_SIZE + 1));
    std::vector<int> lens(n, 0);
    // The library counts bound columns from 1, the array of columns from 0.
    for (unsigned i = 0; i < n; ++i) mdb_bind_column(t.def, static_cast<int>(i + 1), values[i].data(), &lens[i]);
    mdb_rewind_table(t.def);
    if (!mdb_fetch_row(t.def)) kd::raiseFailure(3021, "", "No current record.");
    std::vector<JetField> fields;
    for (unsigned i = 0; i < n; ++i) {
      auto* col = static_cast<MdbColumn*>(g_ptr_array_index(t.def->columns, i));
      // A length of 0 is taken as null, so an empty text is reported as null too.
      JetField f{col->name, col->col_type, lens[i] == 0, {}};
      if (!f.null) f.text.assign(values[i].data(), strnlen(values[i].data(), MDB_BIND_SIZE));
      fields.push_back(std::move(f));
    }
    return fields;
  }

 private:
  // Frees the table definition when the scope ends, also when a failure is thrown in between.
  // Copying is ruled out because two copies would free it twice.
  struct Table {
    explicit Table(MdbTableDef* d) : def(d) {}
    ~Table() { mdb_free_tabledef(def); }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    MdbTableDef* def;
  };

  std::vector<MdbCatalogEntry*> tables() {
    std::vector<MdbCatalogEntry*> list;
    for (unsigned i = 0; i < mdb_->num_catalog; ++i) {
      auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb_->catalog, i));
      if (e->object_type == MDB_TABLE && !mdb_is_system_table(e)) list.push_back(e);
    }
    return list;
  }

  // The caller owns the definition returned and wraps it in a Table. Names are compared with
  // letter case; an unknown table and one that cannot be read raise the same failure.
  MdbTableDef* open(const std::string& table) {
    for (MdbCatalogEntry* e : tables()) {
      if (table != e->object_name) continue;
      MdbTableDef* def = mdb_read_table(e);
      if (!def) break;
      mdb_read_columns(def);
      return def;
    }
    kd::raiseFailure(3078, "", "The database engine cannot find the table '" + table + "'.");
  }

  MdbHandle* mdb_;
};

}  // namespace

std::unique_ptr<JetDatabase> openJetDatabase(const std::string& path) {
  MdbHandle* mdb = mdb_open(path.c_str(), MDB_NOFLAGS);
  if (!mdb) kd::raiseFailure(3343, "", "Unrecognized database format '" + path + "'.");
  // A date comes out as "03/07/24 14:05:00" for 7 March 2024, five past two in the afternoon.
  mdb_set_date_fmt(mdb, "%m/%d/%y %H:%M:%S");
  if (!mdb_read_catalog(mdb, MDB_ANY)) {
    // No MdbDatabase owns the handle yet, so it has to be closed here before the failure leaves
    // the function.
    mdb_close(mdb);
    kd::raiseFailure(3343, "", "Unrecognized database format '" + path + "'.");
  }
  return std::make_unique<MdbDatabase>(mdb);
}

}  // namespace orvi
