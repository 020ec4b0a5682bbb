monter
attendre
descendre
prendre le bois
n
parler au pêcheur
parler au pêcheur
interroger le pêcheur concernant le bateau
demander le briquet au pêcheur
s
o
examiner les algues
prendre la pipe
e
n
donner la pipe au pêcheur
s
allumer le bois avec le briquet
monter
allumer le bois avec le briquet
