n
parler à la marchande
prendre la boîte
acheter la boîte
interroger la marchande concernant le miel
acheter le ruban
inventaire
acheter le miel
s
s
parler à la grand-mère
donner le ruban à la grand-mère
donner le miel à la grand-mère
