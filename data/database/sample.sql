-- Sample crane database, metric (m, t, kN). All names are invented.
-- The builder runs this after schema.sql and derives the imperial twin from
-- the result. Chart cells are written as grids (one line per chart row, one
-- value per column, NULL where a column has no value) and unfolded into
-- kranlastdaten at the end, radius row first in each chart row.

INSERT INTO programm(field, wert) VALUES ('Unit', '0'), ('dbdataversion', 'S-2025.1');

-- Tarnholm owns no crane, so it can be deleted.
INSERT INTO hersteller(id, name, info) VALUES
  (1, 'Quarnel', ''), (2, 'Vestrik', ''), (3, 'Ombrelo', ''), (4, 'Tarnholm', '');

INSERT INTO kran(id, uuid, version, idhersteller, seriennr, quelltyp, quelle, krantyp, bezeichnung,
                 tragfaehigkeit, auslegerlaenge, farben, abmessungen, sonstiges) VALUES
  -- telescopic truck crane: four beams straight across, 4 axles, spreads 7.2 and 5.0 m
  (1, '{00000000-0000-4000-8000-0000000000A1}', 3, 1, 'QT60-0001', 0, 'Sample chart book p.12', 0, 'QT 60-4',
   60.0, 48.0, '65535;12632256',
   'MN:3.20,3.05,1.20;UW:0,12.50,2.55,3.10,2.30,3.40,0.35;OW:1,4.20,6.10,1.30,0.90,2.10,2.50,3.60;AS:1,2.10,4.60,2.10,4.60;RA:0,4,1.60,1.65,4.20,1.65,3.40,;RD:1.30;BM:0.70,0.50;SL:0.00,0.00,0.00;LJib:0;SEMC:0;AB:7.20,5.00;',
   ''),
  -- crawler lattice crane with luffing jib, counterweights of 60 t and 90 t, no outriggers
  (2, '{00000000-0000-4000-8000-0000000000B2}', 1, 2, 'VK300-0001', 1, 'Flyer 2/24', 1, 'VK 300',
   300.0, 66.0, '33023;8421504',
   'MN:3.40,3.50,1.60;UW:3,6.80,3.40,2.00,0.90;OW:3,2.10;OWBase:1,,2.00,2.20,4.40,8.50,1.10;OWCab:1,,1.80,2.20,1.10,2.40,0.60,2.30,0.80;OWSuspension:1,,6.20,1.60,3.20,1.20,2.40,1.00,0.80,1.20,2.80,1.60;OWCounterweight:4,,60.00,6.60,2.10,2.00,0.30,0,0.00,0.00,4.20,1.80;OWCounterweight:4,,90.00,7.00,2.10,2.60,0.30,1,0.80,0.60,4.20,2.20;AS:0;RA:1,10.20,5.10,1.50,1.40,4.60,0;RD:1.40;BM:1.20,0.80;SL:0.00,0.00,0.00;LJib:1,6.00,5.00,3.00,70.00,95.00;SEMC:0;SuspendCounterweight:1,100.00,1.50,3.00,2.50;LatticeCrane:Lattice main,1#6.00#2.50#30.00,0,;LatticeCrane:Lattice luffer,1#6.00#2.50#30.00,3#8.00#4.00#15.00#20.00;AB:;',
   ''),
  -- self-erecting crane: box chassis on 2 axles, swing-out beams at 45 degrees, spread 4.5 m
  (3, '{00000000-0000-4000-8000-0000000000C3}', 2, 3, 'OB28-0001', 2, '', 2, 'OB 28',
   4.0, 28.0, '255;12632256',
   'MN:3.00,1.60,0.00;UW:1,6.00,2.40,1.20,0.50;OW:2,4.50,1.00,2.20,2.60,2.90;AS:2,45,1.20,1.20;RA:0,2,1.50,3.00,1.50,;RD:0.90;BM:0.50,0.40;SL:0.00,0.00,0.00;LJib:0;SEMC:1,1.50,1.20,6.00,6.00,6.00,1.20,9.00,3.50,1.00,1.50,70.00;AB:4.50;',
   'sample other text; with = signs'),
  -- a record as the new-crane dialog leaves it: no charts, no hooks
  (4, '{00000000-0000-4000-8000-0000000000D4}', 1, 1, '', 2, '', 3, 'QM 3 empty record',
   3.0, 9.0, '16777215;8421504', 'AB:;', '');

INSERT INTO kranlast(id, idkran, auslegertyp, auslegerzusatz, betriebsart, ballast, zentralballast, schwebeballast,
                     arbeitsbereich, abstuetzbasis, kipplast, hauptauslegerlaenge, abgewinkelt, abgewinkeltbis,
                     verlaengerung, auslegerhoehe, minhaken, zusatzspitzenlaenge, zusatzspitzenwinkel,
                     montagespitzenwinkel, winkelabstand, zusatz, sonstiges) VALUES
  (1, 1, 0, 0, '5', 12.0, 0, 0, 0, 7.20, '85%', 0, 0, 0, 0, 0, 0, 0, 0, '', '', '', 'otlu=kN;'),
  (2, 1, 0, 0, '5', 12.0, 0, 0, 0, 5.00, '85%', 0, 0, 0, 0, 0, 0, 0, 0, '', '', '', 'otlu=kN;'),
  (3, 1, 0, 0, '6', 12.0, 0, 0, 0, 7.20, '85%', 0, 0, 0, 0, 0, 0, 0, 0, '', '', '', 'otlu=kN;'),
  (4, 1, 0, 0, '5', 0.0, 0, 0, 1, -1, '75%', 0, 0, 0, 0, 0, 0, 0, 0, '', '', '', 'otlu=kN;'),
  (5, 1, 10, 0, '5', 12.0, 0, 0, 0, 7.20, '85%', 48.0, 0, 0, 0, 0, 0, 0, 0, '', '', '', 'otlu=kN;'),
  (6, 1, 10, 0, '5', 12.0, 0, 0, 0, 7.20, '85%', 48.0, 20, 0, 0, 0, 0, 0, 0, '', '', '', 'otlu=kN;'),
  (7, 2, 0, 0, 'Lattice main', 90.0, 20.0, 0, 0, -1, '75%', 0, 0, 0, 0, 0, 0, 0, 0, '', '', '', 'otlu=kN;'),
  (8, 2, 0, 0, 'Lattice main', 60.0, 20.0, 0, 0, -1, '75%', 0, 0, 0, 0, 0, 0, 0, 0, '', '', '', 'otlu=kN;'),
  (9, 2, 0, 1, 'Lattice main', 90.0, 20.0, -1, 0, -1, '75%', 0, 0, 0, 0, 0, 0, 0, 0, '', '', '', 'otlu=kN;'),
  (10, 2, 40, 0, 'Lattice luffer', 90.0, 20.0, 0, 0, -1, '75%', 42.0, 85, 0, 0, 0, 0, 0, 0, '', '', '', 'otlu=kN;'),
  (11, 2, 40, 0, 'Lattice luffer', 90.0, 20.0, 0, 0, -1, '75%', 42.0, 75, 0, 0, 0, 0, 0, 0, '', '', '', 'otlu=kN;'),
  (12, 2, 30, 0, 'Lattice main', 90.0, 20.0, 0, 0, -1, '75%', 54.0, 10, 0, 0, 0, 0, 0, 0, '', '12.0,1.5;18.0,1.5', '',
   'otlu=kN;'),
  (13, 3, 60, 0, '5', 8.5, 0, 0, 0, 4.50, '85%', 0, 0, 0, 0, 20.50, 1.20, 0, 0, '', '', '', 'otlu=kN;'),
  (14, 3, 60, 0, '5', 8.5, 0, 0, 0, 4.50, '85%', 0, 10, 0, 0, 20.50, 1.20, 0, 0, '', '', '', 'otlu=kN;'),
  (15, 3, 60, 0, '5', 8.5, 0, 0, 0, 4.50, '85%', 0, 0, 0, 0, 16.00, 1.20, 0, 0, '', '', '', 'otlu=kN;');

-- Chart columns: boom length and telescoping state of each column c.
CREATE TEMP TABLE telescopes(chart INTEGER, c INTEGER, len NUMERIC, tabellennr TEXT, teleskopnr TEXT,
                             zustand TEXT, other TEXT);
-- Columns 3 and 4 share a length with other states, for automatic telescoping.
INSERT INTO telescopes VALUES
  (1, 1, 10.50, '1', 'T0', '0;0;0;0;;;', 'wind=9.0;'),
  (1, 2, 19.90, '1', 'T25', '25;25;25;25;;;', 'wind=9.0;'),
  (1, 3, 29.30, '1', 'T50', '50;50;50;50;;;', 'wind=9.0;'),
  (1, 4, 29.30, '1', 'T2F', '100;100;0;0;;;', 'wind=9.0;'),
  (1, 5, 38.60, '1', 'T75', '75;75;75;75;;;', 'wind=9.0;'),
  (1, 6, 48.00, '1', 'T100', '100;100;100;100;;;', 'wind=7.0;');
INSERT INTO telescopes SELECT 2, c, len, tabellennr, teleskopnr, zustand, other FROM telescopes WHERE chart = 1;
INSERT INTO telescopes SELECT 3, CASE WHEN c > 4 THEN c - 1 ELSE c END, len, tabellennr, teleskopnr, zustand, other
  FROM telescopes WHERE chart = 1 AND c <> 4;
INSERT INTO telescopes SELECT 4, c, len, tabellennr, teleskopnr, zustand, other FROM telescopes WHERE chart = 1 AND c <= 2;
INSERT INTO telescopes VALUES
  (5, 1, 8.50, '2', 'E8', '100;100;100;100;;;', 'wind=7.0;'),
  (5, 2, 15.00, '2', 'E15', '100;100;100;100;;;', 'wind=7.0;'),
  (6, 1, 8.50, '2', 'E8', '100;100;100;100;;;', 'wind=7.0;'),
  (6, 2, 15.00, '2', 'E15', '100;100;100;100;;;', 'wind=7.0;'),
  (7, 1, 18, 'B1', '', '', 'wind=9.8;'), (7, 2, 30, 'B1', '', '', 'wind=9.8;'), (7, 3, 42, 'B1', '', '', 'wind=9.8;'),
  (7, 4, 54, 'B1', '', '', 'wind=9.8;'), (7, 5, 66, 'B1', '', '', 'wind=9.8;'),
  (10, 1, 24, 'B2', '', '', 'wind=9.8;'), (10, 2, 36, 'B2', '', '', 'wind=9.8;'), (10, 3, 48, 'B2', '', '', 'wind=9.8;'),
  (12, 1, 12.0, 'B3', '', '', 'wind=9.8;'), (12, 2, 18.0, 'B3', '', '', 'wind=9.8;'),
  (13, 1, 22.00, '1', 'J22', '', 'wind=20.0;'), (13, 2, 28.00, '1', 'J28', '', 'wind=20.0;');
INSERT INTO telescopes SELECT 8, c, len, tabellennr, teleskopnr, zustand, other FROM telescopes WHERE chart = 7;
INSERT INTO telescopes SELECT 9, c, len, tabellennr, teleskopnr, zustand, other FROM telescopes WHERE chart = 7;
INSERT INTO telescopes SELECT 11, c, len, tabellennr, teleskopnr, zustand, other FROM telescopes WHERE chart = 10;
INSERT INTO telescopes SELECT 14, c, len, tabellennr, teleskopnr, zustand, other FROM telescopes WHERE chart = 13;
INSERT INTO telescopes SELECT 15, c, len, tabellennr, teleskopnr, zustand, other FROM telescopes WHERE chart = 13;

-- Chart rows: chart, row y, radius r, then the load of columns 1 to 6.
CREATE TEMP TABLE grid(chart INTEGER, y INTEGER, r NUMERIC, v1, v2, v3, v4, v5, v6);
-- Crane 1, spread 7.2 m, 12 t, 360 degrees; row 17 is the reach row.
INSERT INTO grid VALUES
  (1, 1, 3, 60.0, 44.0, NULL, NULL, NULL, NULL),
  (1, 2, 4, 50.0, 41.0, 32.0, 34.0, NULL, NULL),
  (1, 3, 5, 42.0, 37.5, 30.0, 31.5, NULL, NULL),
  (1, 4, 6, 35.5, 33.0, 27.5, 28.5, 21.0, NULL),
  (1, 5, 8, 26.0, 25.0, 22.0, 22.5, 17.5, 12.0),
  (1, 6, 10, NULL, 19.5, 18.0, 17.6, 15.0, 10.6),
  (1, 7, 12, NULL, 15.8, 15.0, 14.2, 12.8, 9.3),
  (1, 8, 14, NULL, 12.9, 12.6, 11.7, 10.9, 8.2),
  (1, 9, 16, NULL, 10.6, 10.4, 9.8, 9.4, 7.3),
  (1, 10, 20, NULL, NULL, 7.9, 7.0, 7.0, 5.6),
  (1, 11, 24, NULL, NULL, 5.9, 5.1, 5.3, 4.3),
  (1, 12, 28, NULL, NULL, NULL, NULL, 4.0, 3.3),
  (1, 13, 32, NULL, NULL, NULL, NULL, 3.1, 2.6),
  (1, 14, 36, NULL, NULL, NULL, NULL, NULL, 2.0),
  (1, 15, 40, NULL, NULL, NULL, NULL, NULL, 1.6),
  (1, 16, 44, NULL, NULL, NULL, NULL, NULL, 1.2),
  (1, 17, 1000, 23.0, 9.2, 5.1, 4.6, 2.4, 1.1);
-- Crane 1 free on wheels over the rear, no counterweight.
INSERT INTO grid VALUES
  (4, 1, 3, 12.0, NULL, NULL, NULL, NULL, NULL),
  (4, 2, 4, 9.0, 8.0, NULL, NULL, NULL, NULL),
  (4, 3, 5, 7.0, 6.4, NULL, NULL, NULL, NULL),
  (4, 4, 6, 5.5, 5.0, NULL, NULL, NULL, NULL),
  (4, 5, 8, 3.5, 3.2, NULL, NULL, NULL, NULL),
  (4, 6, 10, NULL, 2.2, NULL, NULL, NULL, NULL),
  (4, 7, 12, NULL, 1.5, NULL, NULL, NULL, NULL);
-- Crane 1 boom extension at 0 degrees.
INSERT INTO grid VALUES
  (5, 1, 10, 6.5, NULL, NULL, NULL, NULL, NULL),
  (5, 2, 12, 6.0, 4.3, NULL, NULL, NULL, NULL),
  (5, 3, 16, 5.2, 3.9, NULL, NULL, NULL, NULL),
  (5, 4, 20, 4.4, 3.4, NULL, NULL, NULL, NULL),
  (5, 5, 24, 3.6, 2.9, NULL, NULL, NULL, NULL),
  (5, 6, 28, 2.9, 2.4, NULL, NULL, NULL, NULL),
  (5, 7, 32, 2.3, 2.0, NULL, NULL, NULL, NULL),
  (5, 8, 36, 1.8, 1.6, NULL, NULL, NULL, NULL),
  (5, 9, 40, 1.3, 1.2, NULL, NULL, NULL, NULL),
  (5, 10, 44, NULL, 0.9, NULL, NULL, NULL, NULL);
-- Crane 1 boom extension at 20 degrees.
INSERT INTO grid VALUES
  (6, 1, 14, 5.0, NULL, NULL, NULL, NULL, NULL),
  (6, 2, 16, 4.8, 3.6, NULL, NULL, NULL, NULL),
  (6, 3, 20, 4.1, 3.2, NULL, NULL, NULL, NULL),
  (6, 4, 24, 3.4, 2.7, NULL, NULL, NULL, NULL),
  (6, 5, 28, 2.8, 2.3, NULL, NULL, NULL, NULL),
  (6, 6, 32, 2.2, 1.9, NULL, NULL, NULL, NULL),
  (6, 7, 36, 1.7, 1.5, NULL, NULL, NULL, NULL),
  (6, 8, 40, 1.2, 1.1, NULL, NULL, NULL, NULL),
  (6, 9, 44, NULL, 0.8, NULL, NULL, NULL, NULL);
-- Crane 2 main lattice boom, 90 t plus 20 t central counterweight.
INSERT INTO grid VALUES
  (7, 1, 5, 300, NULL, NULL, NULL, NULL, NULL),
  (7, 2, 6, 250, 210, NULL, NULL, NULL, NULL),
  (7, 3, 7, 215, 190, NULL, NULL, NULL, NULL),
  (7, 4, 8, 185, 170, 140, NULL, NULL, NULL),
  (7, 5, 10, 145, 138, 120, 98, NULL, NULL),
  (7, 6, 12, 118, 113, 104, 88, 70, NULL),
  (7, 7, 14, 98, 95, 90, 79, 64, NULL),
  (7, 8, 16, 82, 81, 78, 71, 58, NULL),
  (7, 9, 20, NULL, 60, 59, 57, 48, NULL),
  (7, 10, 24, NULL, 46, 46, 45, 40, NULL),
  (7, 11, 28, NULL, NULL, 36, 36, 33, NULL),
  (7, 12, 32, NULL, NULL, 29, 29, 27, NULL),
  (7, 13, 36, NULL, NULL, NULL, 23, 22, NULL),
  (7, 14, 40, NULL, NULL, NULL, 19, 18, NULL),
  (7, 15, 46, NULL, NULL, NULL, NULL, 14, NULL),
  (7, 16, 52, NULL, NULL, NULL, NULL, 11, NULL);
-- Crane 2 luffing jib, main boom 42 m at 85 degrees.
INSERT INTO grid VALUES
  (10, 1, 10, 62, NULL, NULL, NULL, NULL, NULL),
  (10, 2, 12, 58, 44, NULL, NULL, NULL, NULL),
  (10, 3, 14, 54, 41, 30, NULL, NULL, NULL),
  (10, 4, 18, 46, 36, 27, NULL, NULL, NULL),
  (10, 5, 22, 39, 31, 24, NULL, NULL, NULL),
  (10, 6, 26, NULL, 27, 21, NULL, NULL, NULL),
  (10, 7, 30, NULL, 23, 18, NULL, NULL, NULL),
  (10, 8, 34, NULL, 20, 16, NULL, NULL, NULL),
  (10, 9, 38, NULL, NULL, 14, NULL, NULL, NULL),
  (10, 10, 42, NULL, NULL, 12, NULL, NULL, NULL),
  (10, 11, 46, NULL, NULL, 10, NULL, NULL, NULL);
-- Crane 2 luffing jib at 75 degrees.
INSERT INTO grid VALUES
  (11, 1, 14, 50, NULL, NULL, NULL, NULL, NULL),
  (11, 2, 18, 45, 34, NULL, NULL, NULL, NULL),
  (11, 3, 22, 39, 30, 22, NULL, NULL, NULL),
  (11, 4, 26, 33, 26, 20, NULL, NULL, NULL),
  (11, 5, 30, 28, 23, 17, NULL, NULL, NULL),
  (11, 6, 34, NULL, 20, 15, NULL, NULL, NULL),
  (11, 7, 38, NULL, 17, 13, NULL, NULL, NULL),
  (11, 8, 42, NULL, 15, 11, NULL, NULL, NULL),
  (11, 9, 46, NULL, NULL, 9.5, NULL, NULL, NULL),
  (11, 10, 50, NULL, NULL, 8.2, NULL, NULL, NULL),
  (11, 11, 54, NULL, NULL, 7.0, NULL, NULL, NULL);
-- Crane 2 fixed jib at 10 degrees on 54 m.
INSERT INTO grid VALUES
  (12, 1, 14, 28, NULL, NULL, NULL, NULL, NULL),
  (12, 2, 18, 25, 19, NULL, NULL, NULL, NULL),
  (12, 3, 22, 22, 17.5, NULL, NULL, NULL, NULL),
  (12, 4, 26, 19, 16, NULL, NULL, NULL, NULL),
  (12, 5, 30, 16.5, 14, NULL, NULL, NULL, NULL),
  (12, 6, 34, 14, 12.5, NULL, NULL, NULL, NULL),
  (12, 7, 38, 12, 11, NULL, NULL, NULL, NULL),
  (12, 8, 42, 10, 9.5, NULL, NULL, NULL, NULL),
  (12, 9, 46, 8.5, 8, NULL, NULL, NULL, NULL),
  (12, 10, 50, NULL, 7, NULL, NULL, NULL, NULL),
  (12, 11, 52, NULL, 6.5, NULL, NULL, NULL, NULL);
-- Crane 3 jib at 0 degrees, jib height 20.5 m.
INSERT INTO grid VALUES
  (13, 1, 3, 4.00, 4.00, NULL, NULL, NULL, NULL),
  (13, 2, 8, 4.00, 4.00, NULL, NULL, NULL, NULL),
  (13, 3, 11, 4.00, 3.70, NULL, NULL, NULL, NULL),
  (13, 4, 14, 3.30, 2.90, NULL, NULL, NULL, NULL),
  (13, 5, 17, 2.75, 2.40, NULL, NULL, NULL, NULL),
  (13, 6, 20, 2.35, 2.05, NULL, NULL, NULL, NULL),
  (13, 7, 22, 2.15, 1.85, NULL, NULL, NULL, NULL),
  (13, 8, 25, NULL, 1.60, NULL, NULL, NULL, NULL),
  (13, 9, 28, NULL, 1.40, NULL, NULL, NULL, NULL);

CREATE TEMP TABLE cells(chart INTEGER, y INTEGER, r NUMERIC, c INTEGER, load NUMERIC, other TEXT);
INSERT INTO cells SELECT chart, y, r, 1, v1, '' FROM grid WHERE v1 IS NOT NULL
  UNION ALL SELECT chart, y, r, 2, v2, '' FROM grid WHERE v2 IS NOT NULL
  UNION ALL SELECT chart, y, r, 3, v3, '' FROM grid WHERE v3 IS NOT NULL
  UNION ALL SELECT chart, y, r, 4, v4, '' FROM grid WHERE v4 IS NOT NULL
  UNION ALL SELECT chart, y, r, 5, v5, '' FROM grid WHERE v5 IS NOT NULL
  UNION ALL SELECT chart, y, r, 6, v6, '' FROM grid WHERE v6 IS NOT NULL;
-- Spread 5.0 m: less near the crane, much less far out (reach row included).
INSERT INTO cells SELECT 2, y, r, c, round(load * CASE WHEN r <= 6 THEN 0.9 WHEN r <= 12 THEN 0.75 ELSE 0.6 END, 1), ''
  FROM cells WHERE chart = 1;
-- Mode 6: without the T2F column and without the reach row.
INSERT INTO cells SELECT 3, y, r, CASE WHEN c > 4 THEN c - 1 ELSE c END, round(load * 0.8, 1), ''
  FROM cells WHERE chart = 1 AND c <> 4 AND r <> 1000;
-- 60 t counterweight.
INSERT INTO cells SELECT 8, y, r, c, round(load * CASE WHEN r <= 10 THEN 0.9 ELSE 0.75 END, 1), ''
  FROM cells WHERE chart = 7;
-- Variable suspended counterweight: the cell says how much is hung.
INSERT INTO cells SELECT 9, y, r, c, round(load * CASE WHEN r <= 10 THEN 1.0 ELSE 1.4 END, 1),
  CASE WHEN r <= 10 THEN 'scw=0;' WHEN r <= 20 THEN 'scw=50;' ELSE 'scw=100;' END
  FROM cells WHERE chart = 7;
-- Jib at 10 degrees (to 0.05 t), and the lower jib height.
INSERT INTO cells SELECT 14, y, r, c, round(load * 0.95 * 20) / 20.0, '' FROM cells WHERE chart = 13;
INSERT INTO cells SELECT 15, y, r, c, load, '' FROM cells WHERE chart = 13;

-- Outrigger forces in kN: the truck crane and the self-erecting crane by
-- rule of thumb, the reach row at the column's reach; none for the crawler
-- and for the chart free on wheels.
INSERT INTO kranlastdaten(idkranlast, cellx, celly, traglast, stuetzkraft, auslegerlaenge, ausladung, sonstiges)
SELECT chart, c, y, load, force, len, r, other FROM (
  SELECT DISTINCT chart, 0 AS c, y, 0 AS load, 0 AS force, 0 AS len, r, ' ' AS other FROM cells
  UNION ALL
  SELECT cells.chart, cells.c, cells.y, cells.load,
         CASE
           WHEN cells.chart IN (1, 2, 3, 5, 6) THEN
             round(150 + 1.2 * cells.load * (CASE WHEN cells.r = 1000 THEN t.len - 1.2 ELSE cells.r END + 1.2))
           WHEN cells.chart IN (13, 14, 15) THEN round(40 + 1.4 * cells.load * cells.r)
           ELSE 0
         END,
         t.len, cells.r, cells.other
  FROM cells JOIN telescopes AS t ON t.chart = cells.chart AND t.c = cells.c)
ORDER BY chart, y, c;

-- Chart 5 keeps no telescope rows: exported charts then get them made from
-- their cells.
INSERT INTO teleskopzustand(idkranlast, cellx, auslegerlaenge, tabellennr, teleskopnr, zustand, sonstiges)
SELECT chart, c, len, tabellennr, teleskopnr, zustand, other FROM telescopes WHERE chart <> 5 ORDER BY chart, c;

DROP TABLE cells;
DROP TABLE grid;
DROP TABLE telescopes;

-- The third hook of crane 2 is titled with a word, as imports may store it.
INSERT INTO kranhaken(idkran, geschirr, seilstraenge, traglast, gewicht, hoehe, sonstiges) VALUES
  (1, 60, 10, 60.0, 0.60, 1.65, ''),
  (1, 32, 5, 32.0, 0.40, 1.40, ''),
  (1, 6, 1, 6.0, 0.15, 0.80, ''),
  (2, 300, 14, 300.0, 3.20, 2.90, ''),
  (2, 120, 6, 120.0, 1.60, 2.30, ''),
  (2, 'Ball 20', 1, 20.0, 0.50, 1.20, ''),
  (3, 4, 2, 4.0, 0.12, 0.90, ''),
  (3, 2, 1, 2.0, 0.08, 0.70, '');

INSERT INTO fleettree(id, idparent, reserved, text) VALUES (1, -1, -1, 'Yard North'), (2, 1, -1, 'Hire pool');

INSERT INTO fuhrpark(id, idkran, fahrzeugnummer, kennzeichen, baujahr, werknummer, fahrgestellnummer, sonstiges,
                     idfleettree, memo) VALUES
  (1, 1, 'F-01', 'QX 123', '2019', 'QT60-0001', 'CH-7788', 'COLOR:65535,12632256;MASS:36;OUTRIGGER:0,0.6,0.6;', 2, ''),
  (2, 3, 'F-02', 'QX 456', '2021', 'OB28-0001', 'CH-9911', 'COLOR:255,12632256;MASS:18.5;OUTRIGGER:1,0.8;', 1, '');
