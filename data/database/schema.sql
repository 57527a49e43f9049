-- Tables of the crane database files (metric and imperial alike).
--
-- Every column is NOT NULL with a default: a row holding a NULL would be a
-- row that older readers drop. Columns holding numbers have numeric
-- affinity, so "7.20" and 7.2 are one value and ORDER BY / max() / >=
-- compare numbers; a NUMERIC column still keeps a word or '' as text.
-- References between tables are documented, not enforced: writers store -1
-- for "none" and delete in orders an enforced key would refuse.

CREATE TABLE programm(
  field TEXT NOT NULL DEFAULT '',
  wert TEXT NOT NULL DEFAULT '');

-- Written positionally with three values: id, name, info.
CREATE TABLE hersteller(
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL DEFAULT '',
  info TEXT NOT NULL DEFAULT '');

CREATE TABLE kran(
  id INTEGER PRIMARY KEY,
  uuid TEXT NOT NULL DEFAULT '',
  version INTEGER NOT NULL DEFAULT 1,
  idhersteller INTEGER NOT NULL DEFAULT -1,       -- hersteller.id
  seriennr TEXT NOT NULL DEFAULT '',
  quelltyp INTEGER NOT NULL DEFAULT 2,
  quelle TEXT NOT NULL DEFAULT '',
  krantyp INTEGER NOT NULL DEFAULT 0,
  bezeichnung TEXT NOT NULL DEFAULT '',
  tragfaehigkeit NUMERIC NOT NULL DEFAULT 0,
  auslegerlaenge NUMERIC NOT NULL DEFAULT 0,
  farben TEXT NOT NULL DEFAULT '',
  abmessungen TEXT NOT NULL DEFAULT '',
  sonstiges TEXT NOT NULL DEFAULT '');

-- One row per load-chart configuration.
CREATE TABLE kranlast(
  id INTEGER PRIMARY KEY,
  idkran INTEGER NOT NULL DEFAULT -1,             -- kran.id
  auslegertyp INTEGER NOT NULL DEFAULT -1,
  auslegerzusatz INTEGER NOT NULL DEFAULT 0,
  betriebsart TEXT NOT NULL DEFAULT '',
  ballast NUMERIC NOT NULL DEFAULT 0,
  zentralballast NUMERIC NOT NULL DEFAULT 0,
  schwebeballast NUMERIC NOT NULL DEFAULT 0,
  arbeitsbereich INTEGER NOT NULL DEFAULT 0,
  abstuetzbasis NUMERIC NOT NULL DEFAULT '',
  kipplast TEXT NOT NULL DEFAULT '',
  hauptauslegerlaenge NUMERIC NOT NULL DEFAULT 0,
  abgewinkelt NUMERIC NOT NULL DEFAULT 0,
  abgewinkeltbis NUMERIC NOT NULL DEFAULT 0,
  verlaengerung NUMERIC NOT NULL DEFAULT 0,
  auslegerhoehe NUMERIC NOT NULL DEFAULT 0,
  minhaken NUMERIC NOT NULL DEFAULT 0,
  zusatzspitzenlaenge NUMERIC NOT NULL DEFAULT 0,
  zusatzspitzenwinkel NUMERIC NOT NULL DEFAULT 0,
  montagespitzenwinkel TEXT NOT NULL DEFAULT '',
  winkelabstand TEXT NOT NULL DEFAULT '',
  zusatz TEXT NOT NULL DEFAULT '',
  sonstiges TEXT NOT NULL DEFAULT '');

-- One row per chart column (boom length and telescoping state).
CREATE TABLE teleskopzustand(
  id INTEGER PRIMARY KEY,
  idkranlast INTEGER NOT NULL DEFAULT -1,         -- kranlast.id
  cellx INTEGER NOT NULL DEFAULT 0,
  auslegerlaenge NUMERIC NOT NULL DEFAULT 0,
  tabellennr TEXT NOT NULL DEFAULT '',
  teleskopnr TEXT NOT NULL DEFAULT '',
  zustand TEXT NOT NULL DEFAULT '',
  sonstiges TEXT NOT NULL DEFAULT '');

-- Chart cells: cellx 0 holds the radius of chart row celly; radius 1000 is
-- the reach row.
CREATE TABLE kranlastdaten(
  id INTEGER PRIMARY KEY,
  idkranlast INTEGER NOT NULL DEFAULT -1,         -- kranlast.id
  cellx INTEGER NOT NULL DEFAULT 0,
  celly INTEGER NOT NULL DEFAULT 0,
  traglast NUMERIC NOT NULL DEFAULT 0,
  stuetzkraft NUMERIC NOT NULL DEFAULT 0,
  auslegerlaenge NUMERIC NOT NULL DEFAULT 0,
  ausladung NUMERIC NOT NULL DEFAULT 0,
  sonstiges TEXT NOT NULL DEFAULT '');

-- geschirr is a number in the editor but imports may store a word.
CREATE TABLE kranhaken(
  id INTEGER PRIMARY KEY,
  idkran INTEGER NOT NULL DEFAULT -1,             -- kran.id
  geschirr NUMERIC NOT NULL DEFAULT 0,
  seilstraenge NUMERIC NOT NULL DEFAULT 0,
  traglast NUMERIC NOT NULL DEFAULT 0,
  gewicht NUMERIC NOT NULL DEFAULT 0,
  hoehe NUMERIC NOT NULL DEFAULT 0,
  sonstiges TEXT NOT NULL DEFAULT '');

CREATE TABLE fuhrpark(
  id INTEGER PRIMARY KEY,
  idkran INTEGER NOT NULL DEFAULT -1,             -- kran.id
  fahrzeugnummer TEXT NOT NULL DEFAULT '',
  kennzeichen TEXT NOT NULL DEFAULT '',
  baujahr TEXT NOT NULL DEFAULT '',
  werknummer TEXT NOT NULL DEFAULT '',
  fahrgestellnummer TEXT NOT NULL DEFAULT '',
  sonstiges TEXT NOT NULL DEFAULT '',
  idfleettree INTEGER NOT NULL DEFAULT -1,        -- fleettree.id, -1 the fleet root
  memo TEXT NOT NULL DEFAULT '');

-- Written positionally with four values: id, parent, reserved, text.
CREATE TABLE fleettree(
  id INTEGER PRIMARY KEY,
  idparent INTEGER NOT NULL DEFAULT -1,           -- fleettree.id, -1 the top level
  reserved INTEGER NOT NULL DEFAULT -1,
  text TEXT NOT NULL DEFAULT '');

CREATE INDEX kran_uuid ON kran(uuid);
CREATE INDEX kran_hersteller ON kran(idhersteller);
CREATE INDEX kranlast_kran ON kranlast(idkran);
CREATE INDEX kranhaken_kran ON kranhaken(idkran);
CREATE INDEX tz_kranlast ON teleskopzustand(idkranlast);
CREATE INDEX kld_kranlast ON kranlastdaten(idkranlast);
-- The load search: which cells of a chart reach a load at a radius.
CREATE INDEX kld_load ON kranlastdaten(idkranlast, traglast, ausladung);
-- A chart's columns: the points of one column by radius, with their loads.
CREATE INDEX kld_column ON kranlastdaten(idkranlast, cellx, auslegerlaenge, ausladung, traglast);
CREATE INDEX fp_kran ON fuhrpark(idkran);
CREATE INDEX fp_tree ON fuhrpark(idfleettree);
CREATE INDEX ft_parent ON fleettree(idparent);
