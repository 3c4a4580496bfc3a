
         VYPOCET TEPELNYCH ZATEZI podle CSN 73 0548              Ver. 3.5c

         Akce:Administrativni budova Praha
         Zakazkove cislo:Z-2024/17         mistnost: Kancelar 204
         _________________________________________________________________ 
         VYSLEDKY PRO CELOU MISTNOST
         _________________________________________________________________ 
         Cervenec      (znecisteni atmosfery=4.5)

         ZADANE HODNOTY:
         _______________
         Vnitrni teplota vzduchu 26.0øC
         Provozni doba od    8   do   18 hod
         Korekce na cistotu atmosfery 0.85
         Nadmorska vyska  250 m n.m.
         Akumulace:
         Max. prekroc. ti    2øC, hmotnost obklop. konstrukci je  12000 kg

         ZAPOCITANE FASADY:
         __________________
         Cislo vypoctu  Nazev fasady                     Orientace   Sklon
         _________________________________________________________________
             1          Jizni fasada                        180ø       90ø
             2          Vychodni fasada se svetlikem         90ø       46ø
            12          Chodba                                -         - 

         VNITRNI ZATEZE:
         _______________
         Osoby:   2.0 *62.0 W =   124.0 W  od  8 do 18 hod
         Osvetleni:
           1000.0 W instal.prikon, soucasnost 0.80, zbytkovy souc. 0.50
           Zatez osvetlenim =   400.0 W  od  7 do 19 hod
         Technologicka zatez:   350.0 W  od  9 do 17 hod
         Kopirka:   120.5 W  od 10 do 12 hod
         _________________________________________________________________ 

         hodina    Qor [W]     Qok [W]    Qsk [W]   Qvnitr[W]    Qcelk [W]
         _________________________________________________________________
           8         354           1         -28         995         1321
           9         404           4         -18         995         1385
          10         455           7          -8         995         1448
          11         505          10           3         995         1512
          12         556          13          13         995         1576
          13         606          16          23         995         1640
          14         657          19          33         995         1703
          15         707          22          44         995         1767
          16         758          25          54         995         1831
          17         808          28          64         995         1895
          18         859          31          74         995         1958

         celk. max. zatez je    1958 W, snizeni vlivem akumulace je   313 W
         cel. max. zatez pro dimenzovani je    2346 W  v 14 hod
