parler à Gaston
n
parler à Gaston
o
lire le portrait
ouvrir le dictionnaire
prendre la clé
e
e
examiner la fontaine
prendre le médaillon
o
interroger Gaston concernant le médaillon
déverrouiller la porte avec la clé
ouvrir la porte
n
examiner le coffre-fort
composer orchidée
composer hortense
prendre le testament
lire le testament
