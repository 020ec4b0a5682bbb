parler à Mélusine
lire le grimoire
interroger Mélusine concernant la mandragore
s
prendre la mandragore
prendre la serpe
n
mettre le bonnet
s
prendre la mandragore
n
e
examiner sous la souche
prendre le champignon
n
couper les ronces avec la serpe
n
prendre la plume
s
o
mettre la serpe dans le chaudron
mettre la mandragore dans le chaudron
mettre le champignon dans le chaudron
examiner le chaudron
mettre la plume dans le chaudron
boire la potion
