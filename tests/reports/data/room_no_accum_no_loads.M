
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

         ZAPOCITANE FASADY:
         __________________
         Cislo vypoctu  Nazev fasady                     Orientace   Sklon
         _________________________________________________________________
             1          Jizni fasada                        180ø       90ø
             2          Vychodni fasada se svetlikem         90ø       46ø
            12          Chodba                                -         - 

         VNITRNI ZATEZE:
         _______________
         Zadne osoby
         Zadna zatez osvetlenim
         Zadna technologicka zatez
         Zadna jina vnitrni zatez
         _________________________________________________________________ 

         hodina    Qor [W]     Qok [W]    Qsk [W]   Qvnitr[W]    Qcelk [W]
         _________________________________________________________________
           8         354           1         -28           0          326
           9         404           4         -18           0          390
          10         455           7          -8           0          454
          11         505          10           3           0          518
          12         556          13          13           0          581
          13         606          16          23           0          645
          14         657          19          33           0          709
          15         707          22          44           0          773
          16         758          25          54           0          836
          17         808          28          64           0          900
          18         859          31          74           0          964

         celk. max. zatez pro dimenzovani je     964 W  v 18 hod
         S akumulaci neni pocitano
